#!/bin/sh
# Runs a Qt Test program of the cross build under Wine and shows its results
# on standard output, where CTest reads them: QtTest on Windows writes them
# to the debugger (OutputDebugString) when no console is attached, and Wine
# attaches one only to a terminal. So they go into a file, shown afterwards.
# Usage: qtest_under_wine.sh RESULTS-FILE EMULATOR... PROGRAM.exe
results=$1
shift
rm -f "$results"
"$@" -o "Z:$results,txt"
status=$?
cat "$results" 2>/dev/null
exit $status
