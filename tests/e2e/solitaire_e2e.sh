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
work=$(mktemp -d /tmp/vemori-e2e-XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "e2e: $*" >&2; exit 1; }

# The program folder: the program and its data, without anything a run wrote.
cp -r "$program_dir"/. "$work/"
rm -rf "$work/Savegame" "$work"/*.ini
# Four tiles side by side on layer 1: the two at the ends are free and match.
mask=$(python3 -c "m=['0']*3400
for c in (10,12,14,16): m[4*34+c]='1'
print(''.join(m))")
mkdir -p "$work/e2e"
printf 'Vemori 6.0\r\nFour in a row\r\n%s\r\n' "$mask" > "$work/e2e/Four.lay"
# A plain teal background and tiles at their own size make the tiles easy to find.
printf '[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=English\r\nAutoSave=1\r\nBackground=1\r\nColorBackground=8421376\r\nGradient=0\r\nStretchTileset=0\r\nAnimateTiles=0\r\nMaximize=0\r\nWPos=1000\r\nHPos=700\r\n' > "$work/Vemori.ini"

display=""
for n in $(seq 90 120); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free display number"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display SDL_AUDIODRIVER=dummy

start_game() {
  "$work/vemori" "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 100); do
    if xdotool search --onlyvisible --name '^Vemori 8.42$' >/dev/null 2>&1; then break; fi
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start: $(cat "$work/game.log")"
    sleep 0.1
  done
  xdotool search --name '^Vemori 8.42$' >/dev/null || fail "no game window"
  sleep 1.5
}

stop_game() {
  local window
  window=$(xdotool search --onlyvisible --name '^Vemori 8.42$' | head -n 1)
  xdotool mousemove --window "$window" 200 200
  xdotool windowfocus "$window" 2>/dev/null || true
  sleep 0.2
  xdotool key Escape
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "Escape did not close the window"
  wait "$game_pid" || true
  game_pid=""
}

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
