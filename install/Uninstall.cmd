@echo off
rem Removes the DTM's registration and its log. The folder can be deleted afterwards.
call "%~dp0Install.cmd" /remove
exit /b %ERRORLEVEL%
