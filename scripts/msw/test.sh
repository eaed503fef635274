#!/bin/sh
# Cross-builds the widget set and its tests for Windows (scripts/msw/build.sh) and runs every
# test under wine, as many entries at once as there are cores. Each entry has an X server and a
# wine prefix of its own (tests/CMakeLists.txt), so none needs a display, a desktop or input
# here; the prefix they copy is made once, by the first entry, into the build directory.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${PWX_MSW_BUILD_DIR:-$root/build-msw}
jobs=$(nproc 2>/dev/null || echo 2)

PWX_MSW_BUILD_DIR=$build "$root/scripts/msw/build.sh"
faults=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/tests/windows_known_faults.txt" | wc -l)
echo "== leaving out the $faults known Windows faults of tests/windows_known_faults.txt"
(cd "$build" && ctest --output-on-failure -j "$jobs" </dev/null)
