# Steps shared by the end-to-end scripts; source it. e2e_start makes a temporary program folder
# ($work) from the built one and starts a private Xvfb ($DISPLAY); start_game and stop_game run
# the program in it; whatever was started (game_pid, wm_pid, xvfb_pid) ends with the script.
e2e_name=e2e
work=""
xvfb_pid=""
wm_pid=""
game_pid=""

fail() { echo "$e2e_name: $*" >&2; exit 1; }

e2e_cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$work" ] && rm -rf "$work"
}

# e2e_start NAME PROGRAM_DIR FIRST_DISPLAY LAST_DISPLAY: the program folder without anything a
# run wrote, and Xvfb on the first free display number of the range.
e2e_start() {
  e2e_name=$1
  work=$(mktemp -d "/tmp/vemori-${1// /-}-XXXXXX")
  trap e2e_cleanup EXIT
  cp -r "$2"/. "$work/"
  rm -rf "$work/Savegame" "$work"/*.ini
  local display="" n
  for n in $(seq "$3" "$4"); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || fail "no free display number"
  Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  export DISPLAY=$display SDL_AUDIODRIVER=dummy
}

# Starts the program (arguments passed on) and waits for its window, kept in $window.
start_game() {
  "$work/vemori" "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Vemori 8.42$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start: $(cat "$work/game.log")"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no game window"
  sleep 1.5
}

# Waits until the program has ended after Escape (or another closing key already sent).
wait_for_close() {
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "Escape did not close the window"
  wait "$game_pid" || true
  game_pid=""
}

# Closes the program with Escape.
stop_game() {
  xdotool mousemove --window "$window" 200 200
  xdotool windowfocus "$window" 2>/dev/null || true
  sleep 0.2
  xdotool key Escape
  wait_for_close
}
