#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of a set-up; does nothing when all are there.
#   install-deps.sh play    what building and playing the game need
#   install-deps.sh test    that, and the tools of the tests, the fuzzers and the package checks
set -euo pipefail

play=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libheif-dev libjpeg-dev libseccomp-dev libstb-dev
  # lupdate and lrelease, and CMake's functions that run them, for the game's translations.
  qt6-l10n-tools qt6-tools-dev
  # At run time: Qt's display plugins, the font of the windows, more picture formats to drop.
  qt6-qpa-plugins fonts-ipafont-gothic qt6-image-formats-plugins qt6-translations-l10n
)
test=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth
  desktop-file-utils appstream
  dpkg-dev debhelper file lintian devscripts autopkgtest
)

case "${1:-}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: install-deps.sh play|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
