#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages twice, from two copies of this tree in two folders of different names
# and depths whose files carry different times, and checks that the two builds give the same bytes;
# that lintian finds no error or warning in the source, the game or its debugging symbols; that
# the package holds the games layout and its dependencies; that every program is hardened and holds
# no folder of either build; and that the package installs, passes its autopkgtest and purges
# without a trace. Needs dpkg-dev, debhelper, lintian, devscripts (hardening-check), and root or
# sudo for the install.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d /tmp/kestrova-package.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
id=io.github.kestrova.Kestrova

copy_tree() {
  mkdir -p "$1"
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -xmf - -C "$1"
}

# The tests ran in CI's own builds already.
export DEB_BUILD_OPTIONS=nocheck
first=$scratch/a/kestrova
second=$scratch/second-build/of/the/game
copy_tree "$first"
copy_tree "$second"
find "$second" -exec touch -h -d "2001-02-03 04:05:06" {} +
changes=$("$first/scripts/package.sh" "$scratch/out-a")
"$second/scripts/package.sh" "$scratch/second-out/of/the/game" >/dev/null
echo "built $changes"

# --- the same bytes from both builds ---
for file in "$scratch/out-a"/*.{deb,ddeb,dsc,tar.xz}; do
  [ -e "$file" ] || continue
  other=$scratch/second-out/of/the/game/$(basename "$file")
  if ! cmp "$file" "$other"; then
    case $file in *.deb | *.ddeb) mkdir -p "$scratch/x1" "$scratch/x2"
      dpkg-deb -R "$file" "$scratch/x1"; dpkg-deb -R "$other" "$scratch/x2"; diff -r "$scratch/x1" "$scratch/x2" || true ;; esac
    fail "two builds of one tree differ in $(basename "$file")"
  fi
  echo "same bytes: $(basename "$file") $(sha256sum <"$file" | cut -d' ' -f1)"
done

lintian --display-info --pedantic --display-experimental --info --fail-on error,warning "$changes" || fail "lintian"

# --- what the package holds ---
deb=$(echo "$scratch"/out-a/kestrova_*.deb)
ls "$scratch"/out-a/kestrova-dbgsym_*.*deb >/dev/null || fail "no debugging-symbols package"
contents=$(dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//')
for entry in ./usr/games/kestrova ./usr/games/kestrova-tool ./usr/libexec/kestrova/kestrova-picture \
    ./usr/share/games/kestrova/UMA1.dat ./usr/share/games/kestrova/UMA2.dat ./usr/share/games/kestrova/UMA3.dat \
    ./usr/share/man/man6/kestrova.6.gz ./usr/share/man/man6/kestrova-tool.6.gz \
    ./usr/share/doc/kestrova/copyright ./usr/share/doc/kestrova/changelog.Debian.gz \
    "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$id.svg" "./usr/share/icons/hicolor/16x16/apps/$id.png" \
    "./usr/share/icons/hicolor/256x256/apps/$id.png"; do
  grep -qxF "$entry" <<<"$contents" || fail "package lacks $entry"
done
dpkg-deb -c "$deb" | awk '$2 != "root/root" { exit 1 }' || fail "package files not owned by root"
names=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -E 's/^ +//; s/ .*//')
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libheif1 libseccomp2 libstdc++6 \
    fonts-ipafont-gothic qt6-qpa-plugins; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-image-formats-plugins, qt6-translations-l10n" ] ||
  fail "Recommends is not the picture formats and Qt's translations"
[ "$(dpkg-deb -f "$deb" Version)" = "$(dpkg-parsechangelog -l "$root/debian/changelog" -SVersion)" ] ||
  fail "the package's version is not the changelog's"

installed=$scratch/installed
dpkg-deb -x "$deb" "$installed"
programs=("$installed"/usr/games/kestrova "$installed"/usr/games/kestrova-tool "$installed"/usr/libexec/kestrova/kestrova-picture)
# Debian 12's C start files carry no control-flow marks, so no program linked there can: that one
# check is left to a later Debian.
hardening-check --nocfprotection "${programs[@]}" || fail "hardening-check"
for program in "${programs[@]}"; do
  if strings -a "$program" | grep -F -e "$scratch" -e "$root"; then fail "$program holds a folder of the build"; fi
done

# --- installed, tested as the autopkgtest tests it, and purged ---
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if dpkg-query -W -f='${Status}' kestrova 2>/dev/null | grep -q "install ok installed"; then
  echo "kestrova is installed on this machine already: the install and purge check is left out"
else
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
  mapfile -t owned < <(dpkg-query -L kestrova)
  for test in tool game; do
    mkdir -p "$scratch/autopkgtest-$test"
    AUTOPKGTEST_TMP=$scratch/autopkgtest-$test "$root/debian/tests/$test" || { "${as_root[@]}" apt-get purge -y -qq kestrova; fail "autopkgtest $test"; }
  done
  "${as_root[@]}" apt-get purge -y -qq kestrova >/dev/null
  for path in "${owned[@]}"; do
    case $path in /usr/share/games/kestrova* | /usr/libexec/kestrova* | /usr/share/doc/kestrova* | /usr/games/kestrova*) ;; *) [ -d "$path" ] && continue ;; esac
    [ ! -e "$path" ] || fail "$path is left after the purge"
  done
  echo "installed, passed its autopkgtest, purged without a trace"
fi
echo "package checks passed"
