#!/usr/bin/env bash
# Writes demo/images/logo.xpm, the 200 x 150 vendor logo of the demo, with ImageMagick.
# Run from the repository's root after changing the design.
set -euo pipefail
convert=/usr/bin/convert
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$convert" -size 200x150 gradient:'#1d3557-#0b1320' \
    -fill none -stroke '#2f4a70' -strokewidth 1 \
    -draw 'line 0,112 200,112' \
    -stroke '#e9c46a' -strokewidth 7 -draw 'arc 58,14 142,98 150,390' \
    -stroke '#2a9d8f' -strokewidth 7 -draw 'arc 58,14 142,98 30,60' \
    -stroke '#ffffff' -strokewidth 3 -draw 'line 100,56 126,32' \
    -fill '#ffffff' -stroke none -draw 'circle 100,56 105,56' \
    -font "$font" -pointsize 24 -fill '#f1faee' -gravity north -annotate +0+100 'PELLOR' \
    -pointsize 9 -fill '#a8dadc' -annotate +0+129 'INDUSTRIAL  CONTROLS' \
    -colors 200 "$tmp/logo.xpm"

# ImageMagick names the array after the file and declares it writable; the demo wants a
# constant array with a fixed name.
sed -e 's/^static \(const \)\?char \*[a-z_]*\[\] = {/static const char* const logo_xpm[] = {/' \
    "$tmp/logo.xpm" > demo/images/logo.xpm
