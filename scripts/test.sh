#!/bin/sh
# Installs what is missing, builds, and runs every test under one X server: first the ordinary
# build, then the same tests built with AddressSanitizer, LeakSanitizer and UBSan, where the first
# report fails the run. PWX_SANITIZE=0 skips the second pass.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PWX_BUILD_DIR:-$root/build}
sanitize_build=${PWX_SANITIZE_BUILD_DIR:-$root/build-sanitize}
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/setup.sh"

# Any warning fails the tested build, so that none creeps in unseen; the tests and the API
# reference are asked for by name, so that a missing GoogleTest or Doxygen fails the configure
# step rather than leaving them out. One of the tests builds the reference, where a Doxygen
# warning (a public member without its comment) fails it.
PWX_BUILD_DIR=$build "$root/scripts/build.sh" -DPWX_WARNINGS_AS_ERRORS=ON -DPWX_BUILD_TESTS=ON \
    -DPWX_BUILD_DOCS=ON
(cd "$build" && "$root/scripts/with-display.sh" ctest --output-on-failure -j "$jobs")
echo "== each test binary whole, in one process, in a shuffled order"
"$root/scripts/with-display.sh" "$root/scripts/run-whole.sh" "$build"

if [ "${PWX_SANITIZE:-1}" != 0 ]; then
    echo "== the same tests under AddressSanitizer, LeakSanitizer and UBSan"
    # The benchmarks are timed, not tested: an instrumented copy of them would only cost time;
    # the reference is the same as the first pass's.
    PWX_BUILD_DIR=$sanitize_build "$root/scripts/build.sh" -DPWX_SANITIZE=ON -DPWX_BUILD_BENCHMARKS=OFF \
        -DPWX_BUILD_DOCS=OFF -DPWX_WARNINGS_AS_ERRORS=ON -DPWX_BUILD_TESTS=ON
    (cd "$sanitize_build" && "$root/scripts/with-display.sh" ctest --output-on-failure -j "$jobs")
fi
