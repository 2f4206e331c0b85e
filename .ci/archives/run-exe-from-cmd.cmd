@echo off
rem Runs the program as the hosted CI's Windows job checks it: from cmd.exe, in
rem FOLDER, with its input from NUL and its output redirected into
rem OUT_FOLDER\output.bin; its exit status goes into OUT_FOLDER\status.txt.
rem check-cmd-output, beside it, then judges both. .ci/archives/check-windows-zip
rem runs this under Wine's cmd.exe too.
rem Usage: run-exe-from-cmd.cmd FOLDER OUT_FOLDER
cd /d "%~1"
sortowanie-przez-wstawianie.exe < NUL > "%~2\output.bin"
>"%~2\status.txt" echo %ERRORLEVEL%
