#!/bin/sh
# Installs what is missing, builds, and runs the demo. Without a display the
# demo runs under Xvfb instead: its frame is saved as a PNG and it is closed
# again through its own Alt+X accelerator.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PWX_BUILD_DIR:-$root/build}

"$root/scripts/setup.sh"
"$root/scripts/build.sh"

demo="$build/demo/ostrel"
if [ -n "${DISPLAY:-}" ]; then
    exec "$demo"
fi

export PWX_DEMO="$demo" PWX_SCREENSHOT="$build/ostrel-screenshot.png"
exec "$root/scripts/with-display.sh" "$root/scripts/screenshot.sh"
