#!/bin/sh
# Runs a command in a wine prefix of its own, copied from the one $WINEPREFIX names
# (wine_prefix.sh made it), and ends the copy's server after it. Programs in one prefix share
# one server, and with it one desktop: one pointer, one foreground window and one stack of
# windows, in which every entry's frame stands at the same place. Entries that run side by
# side would click into, and take the focus from, each other's windows.
#
# The copy links the template's files rather than copying them (hundreds of megabytes of
# libraries, which nothing writes); the registry, which the server writes back, is copied.
# Usage: in_own_wine_prefix.sh <command> [arguments...]
set -u
template=${WINEPREFIX:?the prefix to copy}
own=$(mktemp -d "${TMPDIR:-/tmp}/pwx-wine.XXXXXX") || exit 1
cleanup() {
    WINEPREFIX=$own wineserver -k 2>/dev/null
    rm -rf "$own"
}
trap 'cleanup; exit 1' HUP INT TERM
cp -al "$template/." "$own/" || { cleanup; exit 1; }
for file in "$own"/*.reg; do
    cp --remove-destination "$template/$(basename "$file")" "$file"
done
WINEPREFIX=$own
export WINEPREFIX
"$@"
status=$?
cleanup
exit $status
