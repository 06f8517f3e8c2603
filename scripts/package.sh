#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages of this tree as an upload would: the upstream
# tarball from the files git knows (without debian/), then dpkg-buildpackage in a copy of the tree,
# so that the build's files stay out of the checkout. dpkg-buildpackage takes its build flags
# (hardening among them) from debian/rules and its date from debian/changelog, so one tree gives
# the same packages in any folder. Needs dpkg-dev and debhelper; prints the path of the .changes.
#   package.sh [OUT_DIR]    default build/package; DEB_BUILD_OPTIONS passes on to the build
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/package}")
upstream=$(dpkg-parsechangelog -l "$root/debian/changelog" -SVersion | sed 's/-[^-]*$//')
timestamp=$(dpkg-parsechangelog -l "$root/debian/changelog" -STimestamp)
source=$out/kestrova-$upstream

# A fresh folder every time, so nothing of an earlier build is packed.
if [ -e "$out" ]; then
  [ -d "$out/kestrova-$upstream/debian" ] || [ -z "$(ls -A "$out")" ] ||
    { echo "package.sh: $out is not a package folder" >&2; exit 2; }
  rm -rf "$out"
fi
mkdir -p "$source"

# The files of the tree as git sees them, committed or not, without what git ignores; in a tree
# without its history, every file but the build folders.
tree_files() {
  if [ "$(git -C "$root" rev-parse --show-toplevel 2>/dev/null)" = "$root" ]; then
    git -C "$root" ls-files -z --cached --others --exclude-standard
  else
    (cd "$root" && find . -path ./build -prune -o \( -type f -o -type l \) -printf '%P\0')
  fi
}
tree_files | (cd "$root" && while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf -) | tar -xmf - -C "$source"

# The upstream tarball: sorted, owned by root and dated by the changelog, so its bytes depend on
# the files alone.
tar --sort=name --mtime="@$timestamp" --owner=0 --group=0 --numeric-owner \
  --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
  --exclude="kestrova-$upstream/debian" -C "$out" -cf - "kestrova-$upstream" |
  xz -6 -T1 >"$out/kestrova_$upstream.orig.tar.xz"

(cd "$source" && dpkg-buildpackage -us -uc >"$out/build.log" 2>&1) ||
  { tail -n 40 "$out/build.log" >&2; exit 1; }
echo "$out"/kestrova_*.changes
