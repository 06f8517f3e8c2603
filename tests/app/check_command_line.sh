#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built game's command line: --help and --version answer without a display, an unknown
# argument is refused with a usage line, Qt's own options are taken, and without a display the
# game says so in one line instead of aborting.
set -euo pipefail
game=$1
version=$2
fail() { echo "FAIL: $*"; exit 1; }
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for option in --help -h; do
  headless "$game" "$option" >"$out/help" || fail "$option gave status $?"
  grep -q "^Usage: kestrova " "$out/help" || fail "$option printed no usage"
done
for option in --version -v; do
  headless "$game" "$option" >"$out/version" || fail "$option gave status $?"
  [ "$(head -n 1 "$out/version")" = "kestrova $version" ] || fail "$option printed $(head -n 1 "$out/version")"
done

status=0
QT_QPA_PLATFORM=offscreen "$game" --fast 2>"$out/refused" || status=$?
[ "$status" -eq 2 ] || fail "an unknown argument gave status $status"
grep -q '^kestrova: unknown argument "--fast"$' "$out/refused" && grep -q "^Usage: kestrova " "$out/refused" ||
  fail "an unknown argument: $(cat "$out/refused")"

# A display nobody serves: the first number from 99 whose X socket and lock are not there.
unserved=99
while [ -e "/tmp/.X11-unix/X$unserved" ] || [ -e "/tmp/.X$unserved-lock" ]; do unserved=$((unserved + 1)); done
for display in "" ":$unserved"; do
  status=0
  headless env ${display:+DISPLAY=$display} "$game" 2>"$out/no-display" || status=$?
  [ "$status" -eq 1 ] || fail "without a display ($display) status $status"
  [ "$(wc -l <"$out/no-display")" -eq 1 ] && grep -q "^kestrova: cannot open the display .*; set DISPLAY or WAYLAND_DISPLAY$" "$out/no-display" ||
    fail "without a display ($display): $(cat "$out/no-display")"
done

# Qt takes its own option, and the game runs until stopped.
status=0
headless timeout 2 "$game" -platform offscreen 2>/dev/null || status=$?
[ "$status" -eq 124 ] || fail "with -platform offscreen the game ended with status $status"
echo "command line answers as it should"
