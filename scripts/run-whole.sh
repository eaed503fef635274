#!/bin/sh
# Runs every test binary of a build's tests/ whole, in one process each and in a shuffled order,
# one after another on the current display (under scripts/with-display.sh when there is none).
# CTest does the same for each binary on a display of its own, side by side, but splits the
# longest one (keptlooks_test) by its groups of controls: this runs that one whole as well, and
# lets a binary run on a display you watch. A failing binary's output, with the order's seed,
# is shown.
# Usage: scripts/run-whole.sh <build dir>
set -eu
tests=$1/tests
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0
for binary in "$tests"/*_test; do
    [ -x "$binary" ] || continue
    name=$(basename "$binary")
    if "$binary" --gtest_shuffle >"$log" 2>&1; then
        echo "$name: whole and shuffled, $(grep -E '^\[  PASSED  \]' "$log" | sed 's/.*\] //')"
    else
        cat "$log"
        echo "$name: FAILED run whole and shuffled"
        failed=1
    fi
done
exit $failed
