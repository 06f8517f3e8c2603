#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice, from two copies of this tree in two folders of different names
# and depths, and checks that the two packages are the same bytes, that lintian finds no error or
# warning, that every program is hardened, and that no folder of either build is written in the
# programs. Needs dpkg-dev, lintian and devscripts (hardening-check).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d /tmp/kestrova-package.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Both builds take the date of the last commit, which the copies lack.
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
export SOURCE_DATE_EPOCH

# The files of the tree as git sees them, committed or not, without what git ignores; with the
# time stamps of a fresh checkout, which differ between the copies as between two clones.
copy_tree() {
  mkdir -p "$1"
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -xmf - -C "$1"
}

first=$scratch/a/kestrova
second=$scratch/second-build/of/the/game
copy_tree "$first"
copy_tree "$second"
find "$second" -exec touch -h -d "2001-02-03 04:05:06" {} +
deb1=$("$first/scripts/package.sh")
deb2=$("$second/scripts/package.sh")
echo "built $deb1 and $deb2"

if ! cmp "$deb1" "$deb2"; then
  mkdir "$scratch/x1" "$scratch/x2"
  dpkg-deb -R "$deb1" "$scratch/x1"
  dpkg-deb -R "$deb2" "$scratch/x2"
  diff -r "$scratch/x1" "$scratch/x2" || true
  fail "two builds of one commit differ"
fi
echo "the two packages are the same bytes: $(sha256sum <"$deb1" | cut -d' ' -f1)"

lintian --display-info --pedantic --display-experimental --info --fail-on error,warning "$deb1" || fail "lintian"

installed=$scratch/installed
dpkg-deb -x "$deb1" "$installed"
mapfile -t programs < <(find "$installed/usr/lib/kestrova" -type f -perm -u+x | sort)
[ ${#programs[@]} -ge 2 ] || fail "the package holds ${#programs[@]} programs"
# Debian 12's C start files carry no control-flow marks, so no program linked there can: that one
# check is left to a later Debian.
hardening-check --nocfprotection "${programs[@]}" || fail "hardening-check"

for program in "${programs[@]}"; do
  if strings -a "$program" | grep -F -e "$scratch" -e "$root"; then
    fail "$program holds a folder of the build"
  fi
done
echo "package checks passed"
