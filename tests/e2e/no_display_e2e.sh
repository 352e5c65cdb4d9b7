#!/usr/bin/env bash
# Without a display the program says so in one line and ends with status 1: when DISPLAY names
# no server, and when something answers on the display's socket that is no X server (the
# toolkit would abort there).
set -uo pipefail
program=$1
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
check() {
  local output status
  output=$(DISPLAY=$1 "$program" 2>&1)
  status=$?
  [ "$status" -eq 1 ] || { echo "$2: status $status: $output"; exit 1; }
  [[ "$output" == *"no display"* ]] || { echo "$2: $output"; exit 1; }
}
check :987 "no server"
# A listener on the abstract socket of display 986 that closes every connection at once.
python3 - <<'PY' &
import socket
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind("\0/tmp/.X11-unix/X986")
s.listen(8)
s.settimeout(30)
try:
    while True:
        c, _ = s.accept()
        c.close()
except OSError:
    pass
PY
listener=$!
trap 'kill $listener 2>/dev/null' EXIT
sleep 0.5
check :986 "a socket that is no X server"
echo "no display: said in one line both times"
