@echo off
rem Registers the Varnel HART communication DTM where it lies; keep the folder afterwards.
rem With /remove, takes the registration away again. Both need an administrator's rights.
setlocal EnableExtensions DisableDelayedExpansion

set "FOLDER=%~dp0"
set "DTM_CLASS={D7ADD8A0-5500-49E4-9AD4-935A27EEE609}"
set "VIEW_CLASS={0D27E99F-BAF8-4767-B13E-C706482978F9}"
set "ANNOUNCED_VIEW=HKCR\VarnelPLCGUI.ParameterView"
set "CATALOGUE=HKLM\SOFTWARE\FDT\DTMCatalogUpdates"

rem The libraries are 32-bit, and only the 32-bit tools write to the registry that they read.
set "TOOLS=%SystemRoot%\System32"
if exist "%SystemRoot%\SysWOW64\regsvr32.exe" set "TOOLS=%SystemRoot%\SysWOW64"

set "ACTION=installed"
if /i "%~1"=="/remove" set "ACTION=removed"

set "PROBLEM="
for %%L in (PentrixSatellite_01 VarnelPLC StelmarGUI) do call :require %%L.dll
if "%ACTION%"=="installed" call :require FendralResources.dll
if defined PROBLEM goto failed

rem Also the test for the rights, before anything else has been changed.
call :tell_frames
if defined PROBLEM goto failed

if "%ACTION%"=="installed" call :install
if "%ACTION%"=="removed" call :remove
if defined PROBLEM goto failed

rem Again, for a frame that read the catalogue meanwhile.
call :tell_frames
if defined PROBLEM goto failed
echo The Varnel HART communication DTM has been %ACTION%.
exit /b 0

:failed
echo The Varnel HART communication DTM could not be %ACTION%: %PROBLEM% 1>&2
rem Started from Explorer, the window would close before anybody has read this.
timeout /t 20 2>nul
exit /b 1

:install
for %%L in (PentrixSatellite_01 VarnelPLC StelmarGUI) do if not defined PROBLEM call :regsvr %%L.dll
if defined PROBLEM goto undo
rem The DTM announces its view under this name, which the view's library does not register.
call :set_default "%ANNOUNCED_VIEW%" "ParameterView Class"
call :set_default "%ANNOUNCED_VIEW%\CLSID" "%VIEW_CLASS%"
call :join_category {036D1490-387B-11D4-86E1-00E0987270B9} "FDT DTM"
call :join_category {036D1491-387B-11D4-86E1-00E0987270B9} "FDT DTM Device"
if defined PROBLEM goto undo
goto :eof

:undo
set "CAUSE=%PROBLEM%"
call :unregister
set "PROBLEM=%CAUSE%"
goto :eof

:remove
call :unregister
if exist "%FOLDER%VarnelPLCDTM.log" del "%FOLDER%VarnelPLCDTM.log"
goto :eof

rem The DTM leaves its categories with its class key. The categories themselves are the frames'.
:unregister
"%TOOLS%\reg.exe" delete "%ANNOUNCED_VIEW%" /f >nul 2>&1
for %%L in (StelmarGUI VarnelPLC PentrixSatellite_01) do call :regsvr %%L.dll /u
goto :eof

:require
if not exist "%FOLDER%%1" set "PROBLEM=%1 is missing. Unpack the whole archive first."
goto :eof

:regsvr
"%TOOLS%\regsvr32.exe" /s %2 "%FOLDER%%1"
if not "%ERRORLEVEL%"=="0" set "PROBLEM=regsvr32 failed for %1 with code %ERRORLEVEL%."
goto :eof

:join_category
"%TOOLS%\reg.exe" query "HKCR\Component Categories\%1" >nul 2>&1
if errorlevel 1 call :set_value "HKCR\Component Categories\%1" 409 %2
"%TOOLS%\reg.exe" add "HKCR\CLSID\%DTM_CLASS%\Implemented Categories\%1" /f >nul 2>&1
if errorlevel 1 call :refused
goto :eof

rem A frame reads its catalogue of DTMs anew when it finds another GUID here.
:tell_frames
set "DIGITS=0123456789ABCDEF"
set "ID="
for /l %%N in (1,1,30) do call :add_random_digit
set "ID={%ID:~0,8%-%ID:~8,4%-4%ID:~12,3%-8%ID:~15,3%-%ID:~18,12%}"
call :set_value "%CATALOGUE%" ModificationFlag "%ID%"
call :set_value "%CATALOGUE%" ModificationComment "Varnel HART communication DTM %ACTION%"
goto :eof

:add_random_digit
set /a "POSITION=%RANDOM% %% 16" >nul
call set "ID=%ID%%%DIGITS:~%POSITION%,1%%"
goto :eof

:set_default
"%TOOLS%\reg.exe" add %1 /ve /d %2 /f >nul 2>&1
if errorlevel 1 call :refused
goto :eof

:set_value
"%TOOLS%\reg.exe" add %1 /v %2 /d %3 /f >nul 2>&1
if errorlevel 1 call :refused
goto :eof

:refused
set "PROBLEM=the registry cannot be written. Run this script as an administrator."
goto :eof
