#!/usr/bin/env bash
# Cuts the two DejaVu fonts down to the characters the game can show: every character in the
# sources of the game's texts (content/ and game/), all of Latin-1 and the few typographic marks
# a text may use. The page then downloads a small part of each font.
#   web/subset_fonts.sh OUT_DIR FONT_DIR SOURCE...
set -euo pipefail
OUT=$1
FONTS=$2
shift 2
mkdir -p "$OUT"
cat "$@" >"$OUT/characters.txt"
for font in DejaVuSans DejaVuSans-Bold; do
  pyftsubset "$FONTS/$font.ttf" --text-file="$OUT/characters.txt" \
    --unicodes='U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2022,U+2026,U+20AC' \
    --output-file="$OUT/$font.ttf"
done
