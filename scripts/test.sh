#!/bin/sh
# Installs what is missing, builds, and runs every test: first the ordinary build (gcc), then the
# same tests built with clang, with clang-tidy on the library's sources and the layout of every
# C++ file checked, then the tests built with AddressSanitizer, LeakSanitizer and UBSan, where
# the first report fails the run. PWX_CLANG=0 skips the clang pass, PWX_SANITIZE=0 the last.
# CTest runs as many entries at once as there are cores; each test binary is one entry, run whole
# and shuffled on an X server of its own (tests/support/on_own_display.sh), so no entry waits for
# a display and none needs one here. Between the clang pass and the sanitizers, the tree is
# cross-built for Windows and its tests run under wine (scripts/msw/test.sh); PWX_MSW=0 skips it.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PWX_BUILD_DIR:-$root/build}
sanitize_build=${PWX_SANITIZE_BUILD_DIR:-$root/build-sanitize}
clang_build=${PWX_CLANG_BUILD_DIR:-$root/build-clang}
jobs=$(nproc 2>/dev/null || echo 2)

"$root/scripts/setup.sh"

# Any warning fails the tested build, so that none creeps in unseen; the tests and the API
# reference are asked for by name, so that a missing GoogleTest or Doxygen fails the configure
# step rather than leaving them out. One of the tests builds the reference, where a Doxygen
# warning (a public member without its comment) fails it.
PWX_BUILD_DIR=$build "$root/scripts/build.sh" -DPWX_WARNINGS_AS_ERRORS=ON -DPWX_BUILD_TESTS=ON \
    -DPWX_BUILD_DOCS=ON
(cd "$build" && ctest --output-on-failure -j "$jobs")

if [ "${PWX_CLANG:-1}" != 0 ]; then
    echo "== the same tests built with clang, clang-tidy, the layout"
    PWX_CLANG_BUILD_DIR=$clang_build "$root/scripts/clang-build.sh"
    (cd "$clang_build" && ctest --output-on-failure -j "$jobs")
    "$root/scripts/tidy.sh" "$clang_build"
    "$root/scripts/check-format.sh"
fi

if [ "${PWX_MSW:-1}" != 0 ]; then
    echo "== the same tests cross-built for Windows (wxMSW) and run under wine"
    "$root/scripts/msw/test.sh"
fi

if [ "${PWX_SANITIZE:-1}" != 0 ]; then
    echo "== the same tests under AddressSanitizer, LeakSanitizer and UBSan"
    # The benchmarks are timed, not tested: an instrumented copy of them would only cost time;
    # the reference is the same as the first pass's.
    PWX_BUILD_DIR=$sanitize_build "$root/scripts/build.sh" -DPWX_SANITIZE=ON -DPWX_BUILD_BENCHMARKS=OFF \
        -DPWX_BUILD_DOCS=OFF -DPWX_WARNINGS_AS_ERRORS=ON -DPWX_BUILD_TESTS=ON
    (cd "$sanitize_build" && ctest --output-on-failure -j "$jobs")
fi
