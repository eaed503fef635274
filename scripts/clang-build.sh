#!/bin/sh
# Configures and builds the whole tree with clang into build-clang/ (or $PWX_CLANG_BUILD_DIR),
# warnings as errors and tests on, so that a warning only clang gives fails here as gcc's fail
# the main build. It writes compile_commands.json for scripts/tidy.sh, and runs no tests: run
# them in the build directory as in build/. Further arguments go to CMake.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PWX_CLANG_BUILD_DIR:-$root/build-clang}
jobs=$(nproc 2>/dev/null || echo 2)

CC=${CLANG_CC:-clang} CXX=${CLANG_CXX:-clang++} \
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${PWX_BUILD_TYPE:-RelWithDebInfo}" \
    -DPWX_WARNINGS_AS_ERRORS=ON -DPWX_BUILD_TESTS=ON -DPWX_BUILD_DOCS=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" >/dev/null
cmake --build "$build" -j "$jobs"
