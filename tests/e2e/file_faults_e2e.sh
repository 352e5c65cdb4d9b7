#!/usr/bin/env bash
# Faults around the files of the program. First it is killed at random moments of its close,
# with a game running and the quick save on: every file the close writes ("Vemori.ini",
# "Hallfame.ini" and the quick save) must afterwards be a complete file, the old one or the new
# one, never a cut or empty one, and the next start must work and show no error. Trials: the
# third argument (default 10). Then it starts beside damaged files: it must say what it refused
# and keep every file.
set -euo pipefail
here=$(dirname "$0")
. "$here/common.sh"
shots=${2:-/tmp/vemori-close-shots}
trials=${3:-10}
e2e_start "close faults" "$1" 341 400 1024x768
# The program folder; the old files of each trial wait in $scratch.
folder=$work
mkdir -p "$shots"
fail() { echo "close faults: $*" >&2; cp -r "$folder" "$shots/failed-folder" 2>/dev/null || true; exit 1; }

# A Hall of Fame with many lists of layouts from elsewhere (kept as they are) makes the close
# write a few megabytes, so that the kills can fall in the middle of a write.
python3 -c "
import sys
out = sys.stdout.buffer
for i in range(20000):
    out.write(b'[Elsewhere%d]\r\n' % i + b''.join(b'Rank%d=Jade     0312   40 24/12/99\r\n' % r for r in range(1, 11)))
out.write(b'[Columns]\r\n' + b''.join(b'Rank%d=-------- 0000    0 00/00/00\r\n' % r for r in range(1, 11)))
" > "$folder/Hallfame.ini"
cp "$folder/Hallfame.ini" "$scratch/"  # the close adds the other games' lists: a new file
printf '[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=English\r\nAutoSave=1\r\nMaximize=0\r\nWPos=800\r\nHPos=600\r\nStartMusic=0\r\nPlayMusic=0\r\n' \
  > "$folder/Vemori.ini"

# A message box is a window of the program's title narrower than the main window (800 pixels).
message_up() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Vemori 8.42$' 2>/dev/null || true); do
    [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" -lt 700 ] && return 0
  done
  return 1
}

# Every file of the close is complete: the INI files end with their last section's last key, the
# quick save has its four lines and a data line of a board and whole history records.
# Presses Escape, then kills the program after the given milliseconds unless it ended first.
# Prints the milliseconds the close took when it ended, else "killed".
escape_and_kill_after() {
  window=$(main_window)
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
  python3 - "$folder" <<'PY' || fail "a file of the close is damaged (trial $1)"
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
start_game "$folder/Layouts/Traditional.lay"
close_ms=$(escape_and_kill_after 100000)
wait_for_close
check_files 0
cp -r "$folder/Savegame" "$scratch/old-Savegame"
cp "$folder/Vemori.ini" "$scratch/"

killed=0 ended=0 old_save=0 old_hall=0
for trial in $(seq "$trials"); do
  rm -rf "$folder/Savegame"
  cp -r "$scratch/old-Savegame" "$folder/Savegame"
  cp "$scratch/Vemori.ini" "$scratch/Hallfame.ini" "$folder/"
  start_game "$folder/Layouts/Traditional.lay"
  outcome=$(escape_and_kill_after "$(python3 -c "import random; print(random.uniform(0, 2.5 * $close_ms))")")
  if [ "$outcome" = killed ]; then killed=$((killed + 1)); else ended=$((ended + 1)); fi
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  check_files "$trial"
  # Which files the kill left old (for the figures: the kills must fall among the writes).
  cmp -s "$folder/Savegame/Quicksave.vem" "$scratch/old-Savegame/Quicksave.vem" && old_save=$((old_save + 1))
  cmp -s "$folder/Hallfame.ini" "$scratch/Hallfame.ini" && old_hall=$((old_hall + 1))
  # The next start works and shows nothing but its window.
  if [ $((trial % 10)) -eq 0 ] || [ "$trial" -eq "$trials" ]; then
    start_game
    ! message_up || { import -window root "$shots/start-after-$trial.png"; fail "a message at the start after trial $trial"; }
    stop_game
    check_files "$trial"
  fi
done
echo "close faults: $trials trials, the close taking about ${close_ms} ms: $killed killed during it," \
  "$ended ended first; the old file left: quick save $old_save, Hallfame.ini $old_hall;" \
  "every file complete"

# Damaged files beside the program before a start: a truncated "Vemori.ini" naming a 0-byte
# tileset and a background with garbage after its header, a garbage "Hallfame.ini" and a 100 MB
# file named as a layout. The program starts, says what it refused, and keeps every file.
folder=$folder
head -c 200 "$folder/Backgrounds/Red Silk.bmp" > "$folder/Backgrounds/Broken.bmp"
head -c 5000 /dev/urandom >> "$folder/Backgrounds/Broken.bmp"
: > "$folder/Tilesets/Empty.bmp"
truncate -s 100M "$folder/Layouts/Huge.lay"
head -c 3000 /dev/urandom > "$folder/Hallfame.ini"
# Menu entries count from 3; "Broken" and "Empty" are the second pictures of their folders.
printf '[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=English\r\nTileset=4\r\nBackground=4\r\nStartMusic=0\r\nPlayMusic=0\r\nMaxim' \
  > "$folder/Vemori.ini"
sums() { (cd "$folder" && find . -type f ! -name '*.ini' ! -name game.log ! -path './Savegame/*' -print0 | sort -z | xargs -0 md5sum); }
sums > "$scratch/sums-before"
"$folder/vemori" >"$scratch/game.log" 2>&1 &
game_pid=$!
messages=0
for _ in $(seq 300); do
  kill -0 "$game_pid" 2>/dev/null || fail "the program ended at start with damaged files: $(cat "$scratch/game.log")"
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
window=$(main_window)
stop_game
sums | diff - "$scratch/sums-before" >/dev/null || fail "a file beside the program changed or went"
echo "damaged files: the program started after $messages message(s) and kept every file"
