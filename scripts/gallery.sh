#!/bin/sh
# Installs what is missing, builds, and paints every control in a few typical settings into
# docs/gallery/ (or the folder given), on the display or under Xvfb when there is none.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PWX_BUILD_DIR:-$root/build}
out=${1:-$root/docs/gallery}

"$root/scripts/setup.sh"
PWX_BUILD_DIR=$build "$root/scripts/build.sh"
"$root/scripts/with-display.sh" "$build/gallery/pwx_gallery" "$out"
