#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of this source tree as Debian builds its packages: with the flags of
# dpkg-buildflags, every hardening flag among them, and SOURCE_DATE_EPOCH set to the date of the
# last commit, so that one commit gives the same package in any folder. Needs dpkg-dev.
#   package.sh [BUILD_DIR]    default build/package; prints the path of the package
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build/package}")

# A fresh build every time: the resources keep the time stamp they were compiled with.
if [ -e "$build" ]; then
  [ -f "$build/CMakeCache.txt" ] || { echo "package.sh: $build is not a build folder" >&2; exit 2; }
  rm -rf "$build"
fi

# A tree without its history takes the date of the last changelog entry.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l "$root/packaging/changelog" -STimestamp)
fi
export SOURCE_DATE_EPOCH

# Fortify, stack protector, RELRO with immediate binding and PIE; the folders of this build are
# mapped away from the file names the compiler writes into the programs.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flag() { (cd "$root" && dpkg-buildflags --get "$1"); }
cxxflags="$(flag CPPFLAGS) $(flag CXXFLAGS) -ffile-prefix-map=$root=. -ffile-prefix-map=$build=."

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None \
  "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$(flag LDFLAGS)" \
  -DKESTROVA_TESTS=OFF -DKESTROVA_BENCH=OFF >/dev/null
ninja --quiet -C "$build" >&2
cpack --config "$build/CPackConfig.cmake" -B "$build/deb" >/dev/null
echo "$build"/deb/kestrova_*.deb
