#!/bin/sh
# Installs the Debian packages the build, the demo and the tests need, and
# nothing when they are all present already, so a second run costs a
# dpkg query and no network. PWX_EXTRA_PACKAGES names more, for a script that
# needs them (the benchmarks need valgrind). tzdata gives the named time zones
# that the clock's tests run in; doxygen builds the API reference.
set -eu

packages="cmake g++ make pkg-config libwxgtk3.2-dev libgtest-dev libgmock-dev
libbenchmark-dev xvfb xauth fonts-dejavu-core tzdata x11-apps imagemagick xdotool doxygen
clang clang-tidy clang-format
${PWX_EXTRA_PACKAGES:-}"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086 # the list is meant to split into words
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing </dev/null
