#!/bin/sh
# Makes the wine prefix that the Windows build's test entries copy their own from
# (in_own_wine_prefix.sh): a prefix is made once, in about ten seconds, and kept while it answers
# to the wine that made it and to the screen scale asked for.
# Usage: wine_prefix.sh <directory> <dots per inch>
set -eu
prefix=$1
dpi=$2
stamp=$prefix/.pwx-prefix
wanted="$(wine --version) dpi=$dpi unmanaged"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    exit 0
fi
rm -rf "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all
# The prefix is made without a display: the entries that use it each have their own.
env -u DISPLAY wineboot -i </dev/null
# The screen's scale is the session's own on Windows: set where wine reads it at start-up.
env -u DISPLAY wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    </dev/null >/dev/null
# No window manager runs on the entries' displays: a window wine leaves to one is never
# withdrawn by it, and wine waits two seconds for that at every hide. Unmanaged, wine itself
# places, raises and focuses its windows.
env -u DISPLAY wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
    </dev/null >/dev/null
# The registry is on disk once this prefix's own server has ended.
wineserver -w
echo "$wanted" >"$stamp"
