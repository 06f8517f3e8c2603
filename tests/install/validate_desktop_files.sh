#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo shows the screenshots of the repository's docs folder and names this version as its
# newest release; the desktop entry and the metainfo pass their validators, skipped (77) when the
# validators are not installed.
set -euo pipefail
project=$1
version=$2
id=io.github.kestrova.Kestrova
metainfo=$project/desktop/$id.metainfo.xml
fail() { echo "FAIL: $*"; exit 1; }

shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed -E 's#<image>.*/main/(docs/[^<]*)</image>#\1#')
[ -n "$shots" ] || fail "no screenshots"
for shot in $shots; do
  [ -f "$project/$shot" ] || fail "screenshot $shot is not in the repository"
done

newest=$(grep -oE '<release version="[^"]+"' "$metainfo" | sed -n '1s/.*"\(.*\)"/\1/p')
[ "$newest" = "$version" ] || fail "the newest release in the metainfo is $newest, the game is $version"

command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null || {
  echo "desktop-file-validate or appstreamcli missing (desktop-file-utils, appstream)"; exit 77; }
desktop-file-validate "$project/desktop/$id.desktop"
# Two notes stay, each for its reason: the id keeps the capital it was published with, and Debian
# 12's AppStream 0.16 does not know AppStream 1.0's developer tag, which stands beside developer_name.
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || { echo "$report"; fail "appstreamcli validate"; }
notes=$(grep -E '^[EWIP]: ' <<<"$report" | grep -vE 'cid-contains-uppercase-letter|unknown-tag developer$' || true)
[ -z "$notes" ] || { echo "$report"; fail "appstreamcli validate --pedantic"; }
