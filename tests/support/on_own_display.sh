#!/bin/sh
# Runs a command on an X server of its own, so that tests that show windows, read the screen or
# move the pointer can run at the same time as others without their frames overlapping: each
# ctest entry gets a private Xvfb, and no entry waits on another's display.
#
# Xvfb picks a free display number itself and writes it out once it accepts clients
# (-displayfd), so many servers started at once never race for a number, and the command never
# starts before its server is up. The depth is pinned at 24 bits: at other depths painted pixels
# change. PWXTEST_SCREEN may give another screen size, as WIDTHxHEIGHT.
# Usage: on_own_display.sh <command> [arguments...]
set -u
export NO_AT_BRIDGE=1

dir=$(mktemp -d "${TMPDIR:-/tmp}/pwx-xvfb.XXXXXX") || exit 1
server=""
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null
        # A server that has not gone within two seconds of its TERM is killed: the entry's
        # outcome is known by now, and must not wait on the server's own shutdown.
        tries=0
        while kill -0 "$server" 2>/dev/null && [ "$tries" -lt 40 ]; do
            sleep 0.05
            tries=$((tries + 1))
        done
        kill -9 "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$dir"
}
# ctest ends an entry that runs past its time with a signal: the server must not outlive it.
trap 'cleanup; exit 1' HUP INT TERM

Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${PWXTEST_SCREEN:-1024x768}x24" \
    3>"$dir/display" >"$dir/server.log" 2>&1 &
server=$!

# The number arrives as one line once the server is ready; a server that ends before that
# failed to start, and its own words say why.
while ! grep -q '^[0-9][0-9]*$' "$dir/display" 2>/dev/null; do
    if ! kill -0 "$server" 2>/dev/null; then
        echo "$0: Xvfb did not start:" >&2
        cat "$dir/server.log" >&2
        server=""
        cleanup
        exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(cat "$dir/display")
export DISPLAY

"$@"
status=$?
cleanup
exit $status
