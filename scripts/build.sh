#!/bin/sh
# Configures and builds the project in build/ (or $PWX_BUILD_DIR).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PWX_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="${PWX_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" -j "$jobs"
