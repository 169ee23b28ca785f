#!/usr/bin/env bash
# Starts the real program under Xvfb from a copy of its directory, from another working
# directory, checks that its main window shows, ends it through Exit and checks that it left
# exit status 0 and no new files behind.
set -euo pipefail
program="$1"
program_dir="$2"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/app" "$work/elsewhere"
cp "$program" "$work/app/"
cp -r "$program_dir"/parlavox.sqlite "$program_dir"/*.lgd "$program_dir"/flags "$work/app/" 2>/dev/null || true
(cd "$work/app" && find . | sort) > "$work/before.txt"

exec xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
set -euo pipefail
work="$1"
cd "$work/elsewhere"
"$work/app/parlavox" > "$work/program.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --name "^Orvanta Parlavox v\. 0\.1$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "FAIL: the main window did not appear"; cat "$work/program.log"; kill "$pid" || true; exit 1
fi
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
# Exit is the right-most button of the bottom bar.
xdotool mousemove --window "$window" $((WIDTH - 12)) $((HEIGHT - 17)) click 1
status=0
# The window goes at once; the process may take until the speech engine, which loads on its own
# thread and cannot be interrupted, is made (a few seconds).
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name "^Orvanta Parlavox v\. 0\.1$" > /dev/null 2>&1 || break
  sleep 0.1
done
if xdotool search --onlyvisible --name "^Orvanta Parlavox v\. 0\.1$" > /dev/null 2>&1; then
  echo "FAIL: Exit did not close the window"; kill "$pid"; exit 1
fi
for _ in $(seq 1 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: Exit did not end the program"; kill "$pid"; exit 1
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
echo "smoke: main window shown, Exit ended the program with status 0, no stray files"
' _ "$work"
