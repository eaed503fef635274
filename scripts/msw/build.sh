#!/bin/sh
# Cross-builds the widget set, the demo, the examples and the tests for Windows (wxMSW) into
# build-msw/ (or $PWX_MSW_BUILD_DIR), with the toolchain scripts/msw/setup.sh makes. Extra
# arguments go to CMake's configure step.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${PWX_MSW_BUILD_DIR:-$root/build-msw}
jobs=$(nproc 2>/dev/null || echo 2)

toolchain=$("$root/scripts/msw/setup.sh" | tail -n 1)
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DPWX_WARNINGS_AS_ERRORS=ON -DPWX_BUILD_TESTS=ON -DPWX_BUILD_BENCHMARKS=OFF \
    -DPWX_BUILD_DOCS=OFF "$@"
cmake --build "$build" -j "$jobs"
