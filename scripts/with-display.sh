#!/bin/sh
# Runs a command on the current X display, or on a private Xvfb when there is
# none. The depth is pinned at 24 bits: at other depths painted pixels change.
set -eu
export NO_AT_BRIDGE=1
if [ -n "${DISPLAY:-}" ]; then
    exec "$@"
fi
# Room for many clients: the tests start many processes at once, and a server that has not yet
# let go of the ones that ended refuses new ones past its limit (256 by default).
exec xvfb-run -a -s "-screen 0 1024x768x24 -maxclients 1024" "$@"
