#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a committed translation is not what lupdate makes of the code (a text added, changed
# or dropped in the code but not in the .ts), or when lrelease finds a text left untranslated.
#   check_translations.sh LUPDATE LRELEASE "LUPDATE OPTIONS" SOURCE-LIST TS...
set -euo pipefail
lupdate=$1 lrelease=$2 options=$3 sources=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  # shellcheck disable=SC2086 # the options are words
  "$lupdate" -silent $options "@$sources" -ts "$work/$name"
  if ! diff -u "$ts" "$work/$name"; then
    echo "FAIL: $name is not what lupdate makes of the code; run 'ninja update_translations' and translate what it adds"
    status=1
  fi
  report=$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm")
  echo "$report"
  if ! grep -q ' 0 unfinished)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
    echo "FAIL: $name leaves texts unfinished or untranslated"
    status=1
  fi
done
exit $status
