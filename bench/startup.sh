#!/usr/bin/env bash
# Start-up figures of the real program under Xvfb, as a player feels them:
#   start   time from exec until the main window is visible with the welcome screen drawn
#   rss     resident memory after 3 seconds idle on the welcome screen
#   idle    CPU time used over 10 idle seconds on the welcome screen
# Usage: bench/startup.sh [runs] [program folder]   (default 5 runs, build/Vemori)
# Prints each run and the medians.
set -euo pipefail
runs=${1:-5}
program_dir=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/Vemori}
work=$(mktemp -d /tmp/vemori-bench-XXXXXX)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
display=""
for n in $(seq 130 160); do
  if [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)
results=()
for run in $(seq "$runs"); do
  rm -rf "$work/p" && cp -r "$program_dir" "$work/p"
  # Animations off, as a player who wants a quiet machine would have them; the language is set
  # so that no first-start question waits.
  printf '[Vemori]\r\nCurrentVersion=Vemori 8.42\r\nLanguage=English\r\nAnimatePause=0\r\nMaximize=0\r\n' > "$work/p/Vemori.ini"
  t0=$(date +%s%N)
  "$work/p/vemori" >"$work/game.log" 2>&1 &
  pid=$!
  # The window is mapped once its first frame, the welcome screen, is ready to be shown.
  until xdotool search --onlyvisible --name '^Vemori 8.42$' >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the game ended at start:" >&2; cat "$work/game.log" >&2; exit 1; }
    sleep 0.005
  done
  t1=$(date +%s%N)
  start_ms=$(( (t1 - t0) / 1000000 ))
  sleep 3
  rss_kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  read -r u1 s1 < <(awk '{print $14, $15}' "/proc/$pid/stat")
  sleep 10
  read -r u2 s2 < <(awk '{print $14, $15}' "/proc/$pid/stat")
  idle_ms=$(( (u2 + s2 - u1 - s1) * 1000 / ticks ))
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "run $run: start ${start_ms} ms, rss $((rss_kb / 1024)) MiB, idle CPU ${idle_ms} ms / 10 s"
  results+=("$start_ms $rss_kb $idle_ms")
done
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "median start: $(printf '%s\n' "${results[@]}" | awk '{print $1}' | median) ms"
echo "median rss: $(( $(printf '%s\n' "${results[@]}" | awk '{print $2}' | median) / 1024 )) MiB"
echo "median idle CPU: $(printf '%s\n' "${results[@]}" | awk '{print $3}' | median) ms / 10 s"
