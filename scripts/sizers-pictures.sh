#!/bin/sh
# Installs what is missing, builds, then starts the sizer example under Xvfb, once on a screen
# of scale 1 and once under GDK_SCALE=2, and saves its frame as sizers-1x.png and sizers-2x.png
# in docs/ (or the folder given): pictures of the real program at both scales.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PWX_BUILD_DIR:-$root/build}
out=${1:-$root/docs}

"$root/scripts/setup.sh"
PWX_BUILD_DIR=$build "$root/scripts/build.sh"
mkdir -p "$out"

# One private Xvfb per picture, at 24 bits as the tests' and large enough for the frame at
# scale 2, so that neither the desktop's own scale nor its size changes the picture.
shoot() {
    scale=$1
    picture=$2
    env -u DISPLAY NO_AT_BRIDGE=1 GDK_SCALE="$scale" \
        PWX_PROGRAM="$build/examples/pwx_example_sizers" PWX_TITLE=Sizers \
        PWX_SCREENSHOT="$picture" \
        xvfb-run -a -s "-screen 0 2400x1600x24" "$root/scripts/screenshot.sh"
}
shoot 1 "$out/sizers-1x.png"
shoot 2 "$out/sizers-2x.png"
