#!/bin/sh
# Fails, naming the files, when a C++ file of the tree drifts from .clang-format. Run from
# anywhere inside a git checkout; outside one (a source tarball) there is no list of the tree's
# own files, and nothing is checked.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: skipped"; exit 0; }
format=${CLANG_FORMAT:-clang-format}
drift=""
for file in $(git ls-files '*.cpp' '*.h'); do
    if ! "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then
        drift="$drift $file"
    fi
done
if [ -n "$drift" ]; then
    echo "Not as .clang-format has them (clang-format -i to fix):"
    for file in $drift; do echo "  $file"; done
    exit 1
fi
echo "every C++ file as .clang-format has it"
