#!/bin/sh
# Runs a GUI program for the given number of seconds and passes if it was still running then,
# so a program that fails to start, crashes or quits early fails. The program may come after
# the emulator that runs it (wine).
# Usage: runs_until_stopped.sh <seconds> <program> [arguments...]
set -u
seconds=$1
shift
timeout "$seconds" "$@"
status=$?
[ "$status" -eq 124 ] && exit 0
echo "$* ended early with status $status" >&2
exit 1
