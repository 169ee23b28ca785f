#!/usr/bin/env bash
# Starts the real program under Xvfb from a copy of its directory, from another working
# directory, checks that its main window shows, ends it through Exit and checks that it left
# exit status 0 and no new files behind.
# With HUNG_SPEECH=1 the speech service the program finds takes its connection and never
# answers; Exit must still end the program within a second.
set -euo pipefail
# What every smoke test does to find the main window, sourced inside its Xvfb.
export SMOKE_MAIN_WINDOW="$(cd "$(dirname "$0")" && pwd)/main-window.sh"
program="$1"
program_dir="$2"

work=$(mktemp -d)
fake_pid=""
trap '[ -n "$fake_pid" ] && kill "$fake_pid" 2>/dev/null; rm -rf "$work"' EXIT
exit_deadline=50 # tenths of a second
if [ "${HUNG_SPEECH:-0}" = 1 ]; then
  python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
time.sleep(600)' "$work/speechd.sock" &
  fake_pid=$!
  for _ in $(seq 1 50); do [ -S "$work/speechd.sock" ] && break; sleep 0.1; done
  export SPEECHD_ADDRESS="unix_socket:$work/speechd.sock"
  exit_deadline=10
fi
export EXIT_DEADLINE=$exit_deadline
mkdir "$work/app" "$work/elsewhere"
cp "$program" "$work/app/"
# The program's modules, in their place beside its folder.
mkdir -p "$work/lib"
cp -r "$(dirname "$program")/../lib/parlavox" "$work/lib/"
cp -r "$program_dir"/parlavox.sqlite "$program_dir"/*.lgd "$program_dir"/flags "$work/app/" 2>/dev/null || true
(cd "$work/app" && find . | sort) > "$work/before.txt"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
set -euo pipefail
work="$1"
cd "$work/elsewhere"
"$work/app/parlavox" > "$work/program.log" 2>&1 &
pid=$!
. "$SMOKE_MAIN_WINDOW"
wait_for_main_window "$work/program.log" || { kill "$pid" || true; exit 1; }
# Exit is the right-most button of the bottom bar.
xdotool mousemove --window "$window" $((WIDTH - 12)) $((HEIGHT - 17)) click 1
status=0
# The window goes at once, and the process with it: a speech engine still being made is not
# waited for.
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name "^Orvanta Parlavox v\. 0\.1$" > /dev/null 2>&1 || break
  sleep 0.1
done
if xdotool search --onlyvisible --name "^Orvanta Parlavox v\. 0\.1$" > /dev/null 2>&1; then
  echo "FAIL: Exit did not close the window"; kill "$pid"; exit 1
fi
for _ in $(seq 1 "$EXIT_DEADLINE"); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: Exit did not end the program within $((EXIT_DEADLINE / 10)) s"; kill -9 "$pid"; exit 1
fi
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: exit status $status"; cat "$work/program.log"; exit 1
fi
(cd "$work/app" && find . | sort) > "$work/after.txt"
if ! diff -u "$work/before.txt" "$work/after.txt"; then
  echo "FAIL: the program changed the files of its directory"; exit 1
fi
if [ -n "$(ls -A "$work/elsewhere")" ]; then
  echo "FAIL: files appeared in the working directory"; ls -A "$work/elsewhere"; exit 1
fi
echo "smoke: main window shown, Exit ended the program within $((EXIT_DEADLINE / 10)) s with status 0, no stray files"
' _ "$work"
