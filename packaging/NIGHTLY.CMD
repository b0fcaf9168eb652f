@echo off
rem ZODOOR's nightly bulletins, written in the door directory: the folder of this file.
rem NIGHTLY.LOG keeps what zodoor says on standard error and each run's exit code.
cd /d "%~dp0"
zodoor.exe BULL >NUL 2>>NIGHTLY.LOG
>>NIGHTLY.LOG echo %date% %time% zodoor BULL: exit code %errorlevel%
zodoor.exe SPYDATA >NUL 2>>NIGHTLY.LOG
>>NIGHTLY.LOG echo %date% %time% zodoor SPYDATA: exit code %errorlevel%
