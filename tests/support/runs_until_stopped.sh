#!/bin/sh
# Runs a GUI program for the given number of seconds and passes if it was still running then,
# so a program that fails to start, crashes or quits early fails.
set -u
program=$1
seconds=$2
timeout "$seconds" "$program"
status=$?
[ "$status" -eq 124 ] && exit 0
echo "$program ended early with status $status" >&2
exit 1
