#!/bin/sh
# Starts the demo on $DISPLAY, saves its frame to $PWX_SCREENSHOT and closes it.
set -eu
"$PWX_DEMO" &
pid=$!

window=$(timeout 30 xdotool search --sync --name "^Pellor Industrial Controls$" | head -n 1)
# The first paint follows the map by a few frames.
sleep 1
import -window "$window" "$PWX_SCREENSHOT"
echo "Screenshot of the demo saved to $PWX_SCREENSHOT"

xdotool windowfocus --sync "$window" key alt+x
for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
done
if kill -0 "$pid" 2>/dev/null; then
    echo "The demo did not close on Alt+X" >&2
    kill "$pid"
    exit 1
fi
wait "$pid"
