#!/usr/bin/env bash
# The game on a desktop with a window manager (openbox on a private Xvfb): started maximised,
# a game dealt, the window resized, full screen on and off, the toolbar, the status bar and the
# Hall of Fame panel hidden and shown again. After every change the screenshot of the window
# must hold a complete picture: hardly any pure black pixel. Screenshots are kept.
set -euo pipefail
program_dir=$1
shots=${2:-/tmp/vemori-desktop-shots}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"
. "$here/common.sh"
e2e_start "desktop e2e" "$program_dir" 121 160
for tool in openbox wmctrl; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
done
printf '[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=English\r\nMaximize=1\r\nAnimateTiles=0\r\nPlayMusic=0\r\n' > "$work/Vemori.ini"
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
sleep 1

start_game
sleep 0.5

step=0
check() {
  local what=$1
  step=$((step + 1))
  sleep 1.2
  local shot="$shots/$step-$what.png"
  import -window root "$shot"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The window's own rectangle, within the screen.
  local x=$(( X < 0 ? 0 : X )) y=$(( Y < 0 ? 0 : Y ))
  local w=$(( X + WIDTH > 1280 ? 1280 - x : WIDTH )) h=$(( Y + HEIGHT > 800 ? 800 - y : HEIGHT ))
  local share
  share=$(python3 "$here/black_share.py" "$shot" "$x" "$y" "$w" "$h")
  echo "desktop e2e: $what: ${WIDTH}x${HEIGHT}, black share $share"
  python3 -c "import sys; sys.exit(0 if float('$share') < 0.2 else 1)" ||
    fail "$what leaves a black playing area (share $share, see $shot)"
}
key() {
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool key "$1"
}

check maximised-welcome
key F2
check game-dealt
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
check unmaximised
xdotool windowsize "$window" 900 640
check resized
xdotool windowsize "$window" 1100 760
check resized-again
key Insert
check full-screen
key Insert
check full-screen-off
for toggle in ctrl+t ctrl+b ctrl+f; do
  key "$toggle"
  check "hidden-$toggle"
  key "$toggle"
  check "shown-$toggle"
done
key Escape
wait_for_close
echo "e2e: 1 passed, 0 failed"
