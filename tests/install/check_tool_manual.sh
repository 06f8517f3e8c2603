#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page of kestrova-tool names every command and every option that "kestrova-tool help"
# shows, so that the two cannot drift apart.
set -euo pipefail
tool=$1
page=$2
fail() { echo "FAIL: $*"; exit 1; }

help=$(QT_QPA_PLATFORM=offscreen "$tool" help)
text=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")

commands=$(grep -oE '^kestrova-tool [a-z]+( [a-z]+)?' <<<"$help" | sort -u)
options=$(grep -oE -- '--[a-z]+' <<<"$help" | sort -u)
[ -n "$commands" ] && [ -n "$options" ] || fail "kestrova-tool help shows no commands or options"
while read -r command; do
  grep -qF "$command" <<<"$text" || fail "the manual page lacks \"$command\""
done <<<"$commands"
while read -r option; do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$text" || fail "the manual page lacks $option"
done <<<"$options"
echo "$(wc -l <<<"$commands") commands and $(wc -l <<<"$options") options in the manual page"
