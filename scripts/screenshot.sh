#!/bin/sh
# Starts $PWX_PROGRAM (the demo, $PWX_DEMO, unless given) on $DISPLAY, saves its frame, the
# window titled $PWX_TITLE, to $PWX_SCREENSHOT and closes it: the demo through its own Alt+X
# accelerator, any other program with SIGTERM.
set -eu
program=${PWX_PROGRAM:-$PWX_DEMO}
title=${PWX_TITLE:-Pellor Industrial Controls}
"$program" &
pid=$!

window=$(timeout 30 xdotool search --sync --name "^$title\$" | head -n 1)
# The first paint follows the map by a few frames.
sleep 1
import -window "$window" "$PWX_SCREENSHOT"
echo "Screenshot of $title saved to $PWX_SCREENSHOT"

if [ -z "${PWX_PROGRAM:-}" ]; then
    xdotool windowfocus --sync "$window" key alt+x
else
    kill -TERM "$pid"
fi
for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
if kill -0 "$pid" 2>/dev/null; then
    echo "$title did not close" >&2
    kill "$pid"
    exit 1
fi
wait "$pid" || [ -n "${PWX_PROGRAM:-}" ]
