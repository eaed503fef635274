#!/bin/sh
# Runs clang-tidy with the tree's .clang-tidy on every source of controls/ and xrc/ (and so on
# the headers they include from there), in parallel, and fails on any finding. It reads the
# compile commands of a build made by scripts/clang-build.sh: build-clang/, or the directory
# given as the first argument or in $PWX_CLANG_BUILD_DIR.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${PWX_CLANG_BUILD_DIR:-$root/build-clang}}
jobs=$(nproc 2>/dev/null || echo 2)
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)

if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy.sh: no $build/compile_commands.json; run scripts/clang-build.sh first" >&2
    exit 2
fi
if [ -z "$tidy" ]; then
    echo "tidy.sh: clang-tidy is not installed (scripts/setup.sh installs it)" >&2
    exit 2
fi

# The sources from the compile commands rather than from the tree, so that a file the build
# leaves out (the XRC handlers without wx's xrc library) is not checked without its flags.
sources=$(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
    grep -E "^$root/(controls|xrc)/[^/]*\.cpp$" | sort -u)
if [ -z "$sources" ]; then
    echo "tidy.sh: $build/compile_commands.json has no source of controls/ or xrc/" >&2
    exit 2
fi

# Each file's findings together, the files side by side; WarningsAsErrors in .clang-tidy makes
# any finding fail its file, and xargs then fails the whole run.
# shellcheck disable=SC2086 # one source a line, none with spaces in the tree
printf '%s\n' $sources |
    xargs -P "$jobs" -I{} sh -c \
        'out=$("$0" -p "$1" --quiet "$2" 2>&1) || { printf "%s\n" "$out"; exit 1; }' \
        "$tidy" "$build" {}
echo "clang-tidy: no findings in controls/ and xrc/"
