#!/bin/bash
# Builds SDL2 for Windows, static, from Debian's own source package, into PREFIX (default
# build/windows-sdl2): fetched with apt-get through a private configuration whose deb-src list is
# derived from the system's own sources, so nothing here names where packages come from. A
# second run finds PREFIX complete and does nothing.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
# Absolute: apt reads relative folders of its configuration as under /etc/apt.
prefix=$(realpath -m "${1:-$source_dir/build/windows-sdl2}")
jobs=${JOBS:-$(nproc)}
work=$prefix.work

if [ -f "$prefix/lib/libSDL2.a" ] && [ -f "$prefix/lib/cmake/SDL2/SDL2Config.cmake" ]; then
  exit 0
fi
rm -rf "$work" && mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" \
  "$work/apt/sources.list.d" "$work/source"

# The system's sources, with every binary entry turned into a source entry: the deb822 files'
# "Types: deb" and the one-line files' "deb " lines.
for file in /etc/apt/sources.list.d/*.sources; do
  [ -f "$file" ] && sed -E 's/^Types:.*$/Types: deb-src/' "$file" >"$work/apt/sources.list.d/$(basename "$file")"
done
: >"$work/apt/sources.list"
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$file" ] && sed -nE 's/^deb[[:space:]]+/deb-src /p' "$file" >>"$work/apt/sources.list"
done
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
             -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
             -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
apt-get "${apt_options[@]}" -qq update
(cd "$work/source" && apt-get "${apt_options[@]}" -qq source --download-only libsdl2)
tarball=$(ls "$work"/source/libsdl2_*.orig.tar.* | head -n 1)
tar -xf "$tarball" -C "$work/source"
sdl_source=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'SDL2*' | head -n 1)

# Only what the game uses; no shared library, no tests.
cmake -S "$sdl_source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/platform/windows/Toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_STATIC_PIC=OFF >"$work/configure.log"
cmake --build "$work/build" -j "$jobs" >"$work/build.log"
cmake --install "$work/build" >/dev/null
rm -rf "$work"
