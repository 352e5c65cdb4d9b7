#!/usr/bin/env bash
# Faults around the files of the program. First it is killed at random moments of its close,
# with a game running and the quick save on: every file the close writes ("Vemori.ini",
# "Hallfame.ini" and the quick save) must afterwards be a complete file, the old one or the new
# one, never a cut or empty one, and the next start must work and show no error. Trials: the
# third argument (default 10). Then it starts beside damaged files: it must say what it refused
# and keep every file.
set -euo pipefail
program_dir=$1
shots=${2:-/tmp/vemori-close-shots}
trials=${3:-10}
mkdir -p "$shots"
work=$(mktemp -d /tmp/vemori-close-XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "close faults: $*" >&2; cp -r "$work/folder" "$shots/failed-folder" 2>/dev/null || true; exit 1; }

mkdir -p "$work/folder"
cp -r "$program_dir"/. "$work/folder/"
rm -rf "$work/folder/Savegame" "$work/folder"/*.ini
# A Hall of Fame with many lists of layouts from elsewhere (kept as they are) makes the close
# write a few megabytes, so that the kills can fall in the middle of a write.
python3 -c "
import sys
out = sys.stdout.buffer
for i in range(20000):
    out.write(b'[Elsewhere%d]\r\n' % i + b''.join(b'Rank%d=Jade     0312   40 24/12/99\r\n' % r for r in range(1, 11)))
out.write(b'[Columns]\r\n' + b''.join(b'Rank%d=-------- 0000    0 00/00/00\r\n' % r for r in range(1, 11)))
" > "$work/folder/Hallfame.ini"
cp "$work/folder/Hallfame.ini" "$work/"  # the close adds the other games' lists: a new file
printf '[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=English\r\nAutoSave=1\r\nMaximize=0\r\nWPos=800\r\nHPos=600\r\nStartMusic=0\r\nPlayMusic=0\r\n' \
  > "$work/folder/Vemori.ini"

# A display of its own, high enough not to meet anyone else's; the next one when it is taken.
display=""
for n in $(seq 341 400); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && { display=":$n"; break; }
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$display" ] && break
  kill "$xvfb_pid" 2>/dev/null || true
done
[ -n "$display" ] || fail "Xvfb did not start"
export DISPLAY=$display SDL_AUDIODRIVER=dummy

main_window() { xdotool search --onlyvisible --name '^Vemori 8.42$' 2>/dev/null | head -n 1; }

start_game() {
  "$work/folder/vemori" "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  # A busy machine may take its time: up to a minute.
  for _ in $(seq 600); do
    [ -n "$(main_window)" ] && break
    if ! kill -0 "$game_pid" 2>/dev/null; then
      local status=0
      wait "$game_pid" || status=$?
      fail "the program ended at start (status $status): $(cat "$work/game.log")"
    fi
    sleep 0.1
  done
  if [ -z "$(main_window)" ]; then
    # Where it stands, for a person to look at.
    import -window root "$shots/no-window.png" 2>/dev/null || true
    xdotool search --onlyvisible --name '.' getwindowname %@ > "$shots/no-window-windows.txt" 2>&1 || true
    command -v gdb >/dev/null && gdb -batch -p "$game_pid" -ex 'thread apply all bt' > "$shots/no-window-stacks.txt" 2>&1
    fail "no window after start (trial ${trial:-0})"
  fi
  sleep 1
}

# A message box is a window of the program's title narrower than the main window (800 pixels).
message_up() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Vemori 8.42$' 2>/dev/null || true); do
    [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" -lt 700 ] && return 0
  done
  return 1
}

focus_window() {
  local window
  window=$(main_window)
  xdotool mousemove --window "$window" 200 200
  xdotool windowfocus "$window" 2>/dev/null || true
  sleep 0.2
}

press_escape() {
  focus_window
  xdotool key Escape
}

wait_end() {
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the window did not close"
  wait "$game_pid" || true
  game_pid=""
}

# Every file of the close is complete: the INI files end with their last section's last key, the
# quick save has its four lines and a data line of a board and whole history records.
# Presses Escape, then kills the program after the given milliseconds unless it ended first.
# Prints the milliseconds the close took when it ended, else "killed".
escape_and_kill_after() {
  focus_window
  python3 - "$game_pid" "$1" <<'PY'
import os, signal, subprocess, sys, time
pid, delay = int(sys.argv[1]), float(sys.argv[2]) / 1000
def running():
    try:
        return open('/proc/%d/stat' % pid).read().split(') ')[1][0] not in 'ZX'
    except OSError:
        return False
subprocess.run(['xdotool', 'key', 'Escape'], check=True)
begin = time.monotonic()
while running() and time.monotonic() - begin < delay:
    time.sleep(0.0002)
if running():
    os.kill(pid, signal.SIGKILL)
    print('killed')
else:
    print(int((time.monotonic() - begin) * 1000) + 1)
PY
}

check_files() {
  python3 - "$work/folder" <<'PY' || fail "a file of the close is damaged (trial $1)"
import sys, os
folder = sys.argv[1]
def lines(name):
    data = open(os.path.join(folder, name), 'rb').read()
    assert data.endswith(b'\r\n'), name + ' does not end with a line end'
    return data[:-2].split(b'\r\n')
prefs = lines('Vemori.ini')
assert prefs[0] == b'[Vemori]' and any(l.startswith(b'FontItalic=') for l in prefs), 'Vemori.ini cut short'
hall = lines('Hallfame.ini')
assert b'[Columns]' in hall and hall[-1].startswith(b'Rank10='), 'Hallfame.ini cut short'
save = lines(os.path.join('Savegame', 'Quicksave.vem'))
assert len(save) == 4 and save[0] == b'Vemori 8.0' and save[1] == b'Solitaire', 'quick save cut short'
assert len(save[3]) >= 3414 and (len(save[3]) - 3414) % 9 == 0, 'quick save data line cut short'
PY
}

# The first run writes every file completely: these are the old files of each trial. It also
# measures how long the close takes from the key, so that the kills fall within it.
start_game "$work/folder/Layouts/Traditional.lay"
close_ms=$(escape_and_kill_after 100000)
wait_end
check_files 0
cp -r "$work/folder/Savegame" "$work/old-Savegame"
cp "$work/folder/Vemori.ini" "$work/"

killed=0 ended=0 old_save=0 old_hall=0
for trial in $(seq "$trials"); do
  rm -rf "$work/folder/Savegame"
  cp -r "$work/old-Savegame" "$work/folder/Savegame"
  cp "$work/Vemori.ini" "$work/Hallfame.ini" "$work/folder/"
  start_game "$work/folder/Layouts/Traditional.lay"
  outcome=$(escape_and_kill_after "$(python3 -c "import random; print(random.uniform(0, 2.5 * $close_ms))")")
  if [ "$outcome" = killed ]; then killed=$((killed + 1)); else ended=$((ended + 1)); fi
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  check_files "$trial"
  # Which files the kill left old (for the figures: the kills must fall among the writes).
  cmp -s "$work/folder/Savegame/Quicksave.vem" "$work/old-Savegame/Quicksave.vem" && old_save=$((old_save + 1))
  cmp -s "$work/folder/Hallfame.ini" "$work/Hallfame.ini" && old_hall=$((old_hall + 1))
  # The next start works and shows nothing but its window.
  if [ $((trial % 10)) -eq 0 ] || [ "$trial" -eq "$trials" ]; then
    start_game
    ! message_up || { import -window root "$shots/start-after-$trial.png"; fail "a message at the start after trial $trial"; }
    press_escape
    wait_end
    check_files "$trial"
  fi
done
echo "close faults: $trials trials, the close taking about ${close_ms} ms: $killed killed during it," \
  "$ended ended first; the old file left: quick save $old_save, Hallfame.ini $old_hall;" \
  "every file complete"

# Damaged files beside the program before a start: a truncated "Vemori.ini" naming a 0-byte
# tileset and a background with garbage after its header, a garbage "Hallfame.ini" and a 100 MB
# file named as a layout. The program starts, says what it refused, and keeps every file.
folder=$work/folder
head -c 200 "$folder/Backgrounds/Red Silk.bmp" > "$folder/Backgrounds/Broken.bmp"
head -c 5000 /dev/urandom >> "$folder/Backgrounds/Broken.bmp"
: > "$folder/Tilesets/Empty.bmp"
truncate -s 100M "$folder/Layouts/Huge.lay"
head -c 3000 /dev/urandom > "$folder/Hallfame.ini"
# Menu entries count from 3; "Broken" and "Empty" are the second pictures of their folders.
printf '[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=English\r\nTileset=4\r\nBackground=4\r\nStartMusic=0\r\nPlayMusic=0\r\nMaxim' \
  > "$folder/Vemori.ini"
sums() { (cd "$folder" && find . -type f ! -name '*.ini' ! -path './Savegame/*' -print0 | sort -z | xargs -0 md5sum); }
sums > "$work/sums-before"
"$folder/vemori" >"$work/game.log" 2>&1 &
game_pid=$!
messages=0
for _ in $(seq 300); do
  kill -0 "$game_pid" 2>/dev/null || fail "the program ended at start with damaged files: $(cat "$work/game.log")"
  if message_up; then
    messages=$((messages + 1))
    import -window root "$shots/damaged-message-$messages.png"
    xdotool key Return
    sleep 0.5
  elif [ "$messages" -gt 0 ] && [ -n "$(main_window)" ]; then
    break
  else
    sleep 0.1
  fi
done
[ "$messages" -gt 0 ] || fail "the damaged files were refused without a word"
sleep 1
import -window root "$shots/damaged-started.png"
press_escape
wait_end
sums | diff - "$work/sums-before" >/dev/null || fail "a file beside the program changed or went"
echo "damaged files: the program started after $messages message(s) and kept every file"
