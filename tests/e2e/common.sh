# Steps shared by the end-to-end scripts; source it. e2e_start makes a temporary program folder
# ($work) from the built one, a scratch folder beside it ($scratch) and starts a private Xvfb
# ($DISPLAY); start_game and stop_game run the program in it; whatever was started (game_pid,
# wm_pid, xvfb_pid) ends with the script. Pictures of a failure go to $shots when it is set.
e2e_name=e2e
work=""
scratch=""
shots=""
xvfb_pid=""
wm_pid=""
game_pid=""

fail() { echo "$e2e_name: $*" >&2; exit 1; }

e2e_cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  # The display is gone before the script ends, so that the next script cannot find it half-closed.
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true
  [ -n "$work" ] && rm -rf "$work"
  [ -n "$scratch" ] && rm -rf "$scratch"
}

# e2e_start NAME PROGRAM_DIR FIRST_DISPLAY LAST_DISPLAY [SIZE]: the program folder without
# anything a run wrote, and Xvfb (SIZE, default 1280x800) on the first display number of the
# range that is free and answers.
e2e_start() {
  e2e_name=$1
  work=$(mktemp -d "/tmp/vemori-${1// /-}-XXXXXX")
  scratch=$(mktemp -d "/tmp/vemori-${1// /-}-scratch-XXXXXX")
  trap e2e_cleanup EXIT
  cp -r "$2"/. "$work/"
  rm -rf "$work/Savegame" "$work"/*.ini
  local display="" n
  for n in $(seq "$3" "$4"); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${5:-1280x800}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1 && { display=":$n"; break; }
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$display" ] && break
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  [ -n "$display" ] || fail "no free display number"
  export DISPLAY=$display SDL_AUDIODRIVER=dummy
}

main_window() { xdotool search --onlyvisible --name '^Vemori 8.42$' 2>/dev/null | head -n 1 || true; }

# Starts the program (arguments passed on) and waits for its window, kept in $window. A busy
# machine may take its time: up to a minute. Without a window, what the screen and the program
# show goes to $shots for a person to look at.
start_game() {
  "$work/vemori" "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 600); do
    window=$(main_window)
    [ -n "$window" ] && break
    if ! kill -0 "$game_pid" 2>/dev/null; then
      local status=0
      wait "$game_pid" || status=$?
      game_pid=""
      fail "the program ended at start (status $status): $(cat "$work/game.log")"
    fi
    sleep 0.1
  done
  if [ -z "$window" ]; then
    if [ -n "$shots" ]; then
      mkdir -p "$shots"
      import -window root "$shots/no-window.png" 2>/dev/null || true
      xdotool search --onlyvisible --name '.' getwindowname %@ > "$shots/no-window-windows.txt" 2>&1 || true
      command -v gdb >/dev/null && gdb -batch -p "$game_pid" -ex 'thread apply all bt' > "$shots/no-window-stacks.txt" 2>&1
    fi
    fail "no game window"
  fi
  sleep 1.5
}

# Gives the main window the keyboard, the pointer resting on it.
focus_window() {
  xdotool mousemove --window "$window" 200 200
  xdotool windowfocus "$window" 2>/dev/null || true
  sleep 0.2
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
  focus_window
  xdotool key Escape
  wait_for_close
}
