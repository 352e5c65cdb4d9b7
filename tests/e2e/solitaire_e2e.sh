#!/usr/bin/env bash
# Starts the built game in a temporary program folder under Xvfb, plays one pair with the mouse
# on a four-tile layout named on the command line, closes with Escape and checks what the game
# wrote: the preferences and the quick save. Then starts again and checks that the quick save
# is loaded. Screenshots are kept for a person to look at.
set -euo pipefail
program_dir=$1
shots=${2:-/tmp/vemori-e2e-shots}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"
. "$here/common.sh"
e2e_start e2e "$program_dir" 90 120

# Four tiles side by side on layer 1: the two at the ends are free and match.
mask=$(python3 -c "m=['0']*3400
for c in (10,12,14,16): m[4*34+c]='1'
print(''.join(m))")
mkdir -p "$work/e2e"
printf 'Vemori 6.0\r\nFour in a row\r\n%s\r\n' "$mask" > "$work/e2e/Four.lay"
# A plain teal background and tiles at their own size make the tiles easy to find.
printf '[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=English\r\nAutoSave=1\r\nBackground=1\r\nColorBackground=8421376\r\nGradient=0\r\nStretchTileset=0\r\nAnimateTiles=0\r\nMaximize=0\r\nWPos=1000\r\nHPos=700\r\n' > "$work/Vemori.ini"

tiles_left_in_quick_save() {
  python3 - "$work/Savegame/Quicksave.vem" <<'PY'
import sys
lines = open(sys.argv[1], 'rb').read().split(b'\r\n')
assert lines[0] == b'Vemori 8.0' and lines[1] == b'Solitaire', lines[:2]
data = bytes((250 - c) % 256 for c in lines[3])
print(data[:3].decode())
PY
}

# First run: the layout from the command line starts a game at once.
start_game "$work/e2e/Four.lay"
import -window root "$shots/1-four-tiles.png"
read -r x1 y1 x2 y2 < <(python3 "$here/find_tiles.py" "$shots/1-four-tiles.png" 4)
xdotool mousemove "$x1" "$y1" click 1
sleep 0.3
xdotool mousemove "$x2" "$y2" click 1
sleep 0.5
import -window root "$shots/2-one-pair-removed.png"
stop_game

[ -f "$work/Layouts/Four.lay" ] || fail "the command-line layout was not copied into Layouts"
[ -f "$work/Savegame/Quicksave.vem" ] || fail "no quick save written"
left=$(tiles_left_in_quick_save)
[ "$left" = "002" ] || fail "quick save holds $left tiles instead of 002"
grep -q '^QuickSaved=1' "$work/Vemori.ini" || fail "QuickSaved not set"
grep -q '^Launches=1' "$work/Vemori.ini" || fail "Launches not counted"
[ -f "$work/Hallfame.ini" ] || fail "no Hall of Fame file written"

# Second run: the quick save comes back.
start_game
import -window root "$shots/3-quick-save-loaded.png"
stop_game
left=$(tiles_left_in_quick_save)
[ "$left" = "002" ] || fail "the reloaded game holds $left tiles instead of 002"
grep -q '^Launches=2' "$work/Vemori.ini" || fail "second launch not counted"
echo "e2e: 1 passed, 0 failed"
