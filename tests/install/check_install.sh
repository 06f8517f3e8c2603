#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a built tree into a scratch root in Debian's games layout and checks that the installed
# game and tool find their stud book and loader from their own folder, that a broken install is
# named at start-up, and that the desktop files and icons are in place.
set -euo pipefail
build=$1
id=io.github.kestrova.Kestrova
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
book=$usr/share/games/kestrova
loader=$usr/libexec/kestrova/kestrova-picture

for file in games/kestrova games/kestrova-tool libexec/kestrova/kestrova-picture \
    share/games/kestrova/UMA1.dat share/games/kestrova/UMA2.dat share/games/kestrova/UMA3.dat; do
  [ -f "$usr/$file" ] || fail "$file missing"
done
for program in kestrova kestrova-tool; do
  page=$(zcat "$usr/share/man/man6/$program.6.gz" | sed 's/\\-/-/g')
  grep -q "^$program - " <<<"$page" || fail "no manual page of $program"
  grep -q "/share/games/kestrova" <<<"$page" || fail "the manual page of $program does not name the stud book's folder"
done
[ -f "$usr/share/doc/kestrova/README.md" ] || fail "share/doc/kestrova/README.md missing"

# Run from elsewhere, through the command on the PATH: only the installed folders hold the stud book.
cd "$root"
PATH=$usr/games:$PATH kestrova-tool studbook stats >/dev/null || fail "the installed tool does not find its stud book"
# and its picture loader: the game's own icon makes a horse.
PATH=$usr/games:$PATH kestrova-tool horse "$usr/share/icons/hicolor/64x64/apps/$id.png" >/dev/null ||
  fail "the installed tool does not read a picture through its loader"
run_game() {
  local status=0
  QT_QPA_PLATFORM=offscreen PATH=$usr/games:$PATH timeout 2 kestrova 2>"$root/game-log" || status=$?
  [ "$status" -eq 124 ] || fail "the installed game ended with status $status instead of running"
}
run_game
if grep "kestrova.startup" "$root/game-log"; then fail "the complete install was reported broken"; fi

# A broken install is named at start-up: a missing loader in the log, with its path, and in each
# refusal of a picture; a missing stud-book file in the log before the fatal message, which waits
# for the player.
mv "$loader" "$root/loader"
run_game
grep -qF "kestrova.startup: the picture loader $loader cannot be started" "$root/game-log" || fail "a missing loader: $(cat "$root/game-log")"
status=0
PATH=$usr/games:$PATH kestrova-tool horse "$usr/share/icons/hicolor/64x64/apps/$id.png" 2>"$root/refused" >/dev/null || status=$?
[ "$status" -eq 2 ] && grep -qF "$loader" "$root/refused" || fail "a picture refused for a missing loader does not name it: $(cat "$root/refused")"
mv "$root/loader" "$loader"
mv "$book/UMA2.dat" "$root/UMA2.dat"
run_game
grep -qF "kestrova.startup: the stud book cannot be read: $book/UMA2.dat" "$root/game-log" || fail "a missing stud-book file: $(cat "$root/game-log")"
mv "$root/UMA2.dat" "$book/UMA2.dat"

[ -f "$usr/share/applications/$id.desktop" ] || fail "desktop entry missing"
[ -f "$usr/share/metainfo/$id.metainfo.xml" ] || fail "metainfo missing"
[ -f "$usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "scalable icon missing"
for size in 16 22 24 32 48 64 128 256; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  file "$icon" | grep -q "PNG image data, $size x $size," || fail "$icon is not a $size x $size PNG"
done

# The metainfo, its desktop entry and its icon, as installed, belong together.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
fi
