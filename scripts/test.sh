#!/bin/sh
# Installs what is missing, builds, and runs every test under one X server.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PWX_BUILD_DIR:-$root/build}

"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$build"
"$root/scripts/with-display.sh" ctest --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
