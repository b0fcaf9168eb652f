@echo off
rem ZODOOR's nightly bulletins, written in the door directory: the folder of this file.
rem NIGHTLY.LOG keeps what zodoor says on standard error and each run's exit code; the job
rem ends with the highest of those codes, so Task Scheduler shows a failed run as one.
setlocal
cd /d "%~dp0"
set worst=0
zodoor.exe BULL >NUL 2>>NIGHTLY.LOG
call :logged BULL
zodoor.exe SPYDATA >NUL 2>>NIGHTLY.LOG
call :logged SPYDATA
exit /b %worst%

:logged
set code=%errorlevel%
>>NIGHTLY.LOG echo %date% %time% zodoor %1: exit code %code%
if %code% gtr %worst% set worst=%code%
exit /b 0
