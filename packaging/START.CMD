@echo off
rem Starts ZODOOR in its own folder (the folder of this file) with what the BBS passes.
cd /d "%~dp0"
zodoor.exe %*
