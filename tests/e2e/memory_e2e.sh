#!/usr/bin/env bash
# Starts the built game in a temporary program folder under Xvfb and plays Easy Memory (F4) and
# Hard Memory (Shift+F4) to the end with the mouse, through the game-over dialog and the Hall of
# Fame window; closes with Escape during a third game and checks what the game wrote: both Hall
# of Fame lists, and no quick save although the automatic quick save is on. Screenshots are
# kept for a person to look at.
set -euo pipefail
program_dir=$1
shots=${2:-/tmp/vemori-memory-e2e-shots}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"
. "$here/common.sh"
e2e_start e2e "$program_dir" 90 120
# A plain teal background and tiles at their own size make the board easy to find.
printf '[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=English\r\nAutoSave=1\r\nBackground=1\r\nColorBackground=8421376\r\nGradient=0\r\nStretchTileset=0\r\nMaximize=0\r\nWPos=1000\r\nHPos=700\r\nCurrentPlayer1=Tester\r\n' > "$work/Vemori.ini"
start_game

# Return in the dialog named $1 (its default button), once it shows.
confirm() {
  local dialog=""
  for _ in $(seq 50); do
    dialog=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$dialog" ] && break
    sleep 0.1
  done
  [ -n "$dialog" ] || fail "no window '$1'"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key Return
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "Return did not close '$1'"
}

play_level() {  # key, name, columns, rows
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key "$1"
  sleep 1.5
  import -window root "$shots/$2-face-down.png"
  turns=$(python3 "$here/play_memory.py" "$shots/$2-face-down.png" "$3" "$4") ||
    fail "$2: the board could not be played to its end"
  sleep 1
  import -window root "$shots/$2-game-over.png"
  confirm "Board finished !"  # "Thank you !"
  sleep 0.5
  import -window root "$shots/$2-hall-of-fame.png"
  confirm "Hall of Fame"  # OK
  sleep 0.5
  echo "e2e: $2 cleared in $turns turns"
}

play_level F4 easy 8 4
play_level shift+F4 hard 10 6

# A game in progress is not kept: Memory has no saved games.
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key F4
sleep 1
xdotool key Escape
wait_for_close

hall=$(tr -d '\r' < "$work/Hallfame.ini")
for section in Memory Memory2; do
  entry=$(printf '%s\n' "$hall" | sed -n "/^\[$section\]/,/^\[/p" | grep '^Rank1=' || true)
  case "$entry" in
    Rank1=Tester*) ;;
    *) fail "no Hall of Fame entry in [$section]: '$entry'" ;;
  esac
done
[ -e "$work/Savegame/Quicksave.vem" ] && fail "a quick save was written during Memory"
grep -q '^QuickSaved=0' "$work/Vemori.ini" || fail "QuickSaved is not 0"
echo "e2e: 1 passed, 0 failed"
