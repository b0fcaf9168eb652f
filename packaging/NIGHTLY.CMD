@echo off
rem ZODOOR's nightly bulletins, written in the door directory: the folder of this file.
rem NIGHTLY.LOG keeps what zodoor says on standard error and each run's exit code.
cd /d "%~dp0"
zodoor.exe BULL >NUL 2>>NIGHTLY.LOG
call :logged BULL
zodoor.exe SPYDATA >NUL 2>>NIGHTLY.LOG
call :logged SPYDATA
exit /b 0

:logged
echo %date% %time% zodoor %1: exit code %errorlevel%>>NIGHTLY.LOG
exit /b 0
