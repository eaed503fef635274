#!/bin/sh
# Makes the toolchain that cross-builds the widget set for Windows (wxMSW) and runs it under
# wine: Debian's mingw-w64 and wine, then a static wxMSW, expat and GoogleTest built from
# Debian's own source packages into a prefix outside the tree, and a CMake toolchain file
# there. A prefix already made is reused, so a second run costs a few checks.
#
# The prefix is $PWX_MSW_PREFIX, or ~/.cache/pwx-msw. The script prints nothing else on its
# last line but the toolchain file's path, for a caller to hand to CMake.
#
# zlib comes from Debian's libz-mingw-w64-dev; expat (for XRC) and libpng (for the pictures the
# tests and the gallery write) are cross-built from their source packages, Debian's fixes
# applied. wxMSW goes without JPEG, TIFF and SVG, which nothing here reads. The
# compilers are the posix-thread variants, whose C++ library has std::thread and std::mutex.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=${PWX_MSW_PREFIX:-${HOME:-/root}/.cache/pwx-msw}
jobs=$(nproc 2>/dev/null || echo 2)
host=x86_64-w64-mingw32
stamp=$prefix/.complete-2

PWX_EXTRA_PACKAGES="mingw-w64 libz-mingw-w64-dev wine wine64 dpkg-dev xz-utils ${PWX_EXTRA_PACKAGES:-}" \
    "$root/scripts/setup.sh" >&2

if [ -f "$stamp" ]; then
    echo "$prefix/toolchain.cmake"
    exit 0
fi

mkdir -p "$prefix/work"
work=$prefix/work

# Debian's source packages, through lists of our own: the machine's apt sources stay as they are.
apt_dir=$work/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
cat >"$apt_dir/sources.list" <<LIST
deb-src http://deb.debian.org/debian $codename main
deb-src http://deb.debian.org/debian $codename-updates main
deb-src http://deb.debian.org/debian-security $codename-security main
LIST
apt_opts="-o Dir::Etc::SourceList=$apt_dir/sources.list -o Dir::Etc::SourceParts=/nonexistent
-o Dir::State::Lists=$apt_dir/lists -o Dir::Cache=$apt_dir/cache -o APT::Sandbox::User=root
-o Debug::NoLocking=1"
# shellcheck disable=SC2086 # the options are meant to split into words
apt-get -q $apt_opts update >&2
mkdir -p "$work/src"
# shellcheck disable=SC2086
(cd "$work/src" && apt-get -q $apt_opts source --download-only wxwidgets3.2 expat libpng1.6 >&2)

unpack() {  # <source package> -> the directory of its tree, Debian's own fixes applied
    dsc=$(ls "$work/src/$1"_*.dsc | head -n 1)
    dir=$work/unpacked/$1
    rm -rf "$dir" && mkdir -p "$(dirname "$dir")"
    # The archive's lists were checked by apt; dpkg-source would want the uploader's key too.
    dpkg-source --no-check -x "$dsc" "$dir" >&2
    echo "$dir"
}
export CC=$host-gcc-posix CXX=$host-g++-posix

cat >"$prefix/toolchain.cmake" <<TOOLCHAIN
# Cross-builds for 64-bit Windows with Debian's mingw-w64 against the static wxMSW of this prefix.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $host-gcc-posix)
set(CMAKE_CXX_COMPILER $host-g++-posix)
set(CMAKE_RC_COMPILER $host-windres)
set(CMAKE_FIND_ROOT_PATH $prefix /usr/$host)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The programs carry their C and C++ runtimes, so wine needs no DLL of the toolchain's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
set(wxWidgets_CONFIG_EXECUTABLE $prefix/bin/wx-config)
set(PWX_MSW_PREFIX $prefix)
TOOLCHAIN

echo "== expat for $host" >&2
expat=$(unpack expat)
rm -rf "$work/build-expat"
cmake -S "$expat/expat" -B "$work/build-expat" -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DEXPAT_SHARED_LIBS=OFF \
    -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
    -DEXPAT_BUILD_DOCS=OFF >&2
# Debian's fixes test "#if XML_DTD == 1", as its own autotools build defines it; expat's CMake
# build defines it empty.
sed -i 's/^#define XML_DTD$/#define XML_DTD 1/' "$work/build-expat/expat_config.h"
cmake --build "$work/build-expat" -j "$jobs" >&2
cmake --install "$work/build-expat" >&2

echo "== libpng for $host" >&2
png=$(unpack libpng1.6)
rm -rf "$work/build-png"
cmake -S "$png" -B "$work/build-png" -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF >&2
cmake --build "$work/build-png" -j "$jobs" >&2
cmake --install "$work/build-png" >&2

echo "== GoogleTest for $host" >&2
rm -rf "$work/build-gtest"
cmake -S /usr/src/googletest -B "$work/build-gtest" -DCMAKE_TOOLCHAIN_FILE="$prefix/toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -Dgtest_disable_pthreads=OFF >&2
cmake --build "$work/build-gtest" -j "$jobs" >&2
cmake --install "$work/build-gtest" >&2

echo "== wxMSW for $host" >&2
wx=$(unpack wxwidgets3.2)
rm -rf "$work/build-wx" && mkdir -p "$work/build-wx"
(cd "$work/build-wx" &&
    CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
    "$wx/configure" --host=$host --build="$(gcc -dumpmachine)" --prefix="$prefix" \
        --with-msw --disable-shared \
        --disable-svg --with-libpng=sys --without-libjpeg --without-libtiff --without-liblzma \
        --with-zlib=sys --with-expat=sys --with-regex=builtin --disable-webview \
        --disable-mediactrl --without-opengl --disable-stc --disable-richtext --disable-ribbon \
        --disable-propgrid --disable-aui --disable-tests >&2 &&
    make -j "$jobs" >&2 && make install >&2)

touch "$stamp"
echo "$prefix/toolchain.cmake"
