#!/usr/bin/env bash
# The real program reading aloud through the desktop's speech service (speech-dispatcher),
# from outside: a session starts (Space), and once the service is heard reading, the service is
# stopped (SIGSTOP) in the middle of it. Exit must still end the program within a second: no
# call into the stopped service may hold the window up. Run inside tests/sound/with-private-pulse.sh.
set -euo pipefail
# What every smoke test does to find the main window, sourced inside its Xvfb.
export SMOKE_MAIN_WINDOW="$(cd "$(dirname "$0")" && pwd)/main-window.sh"
program="$1"
program_dir="$2"

work=$(mktemp -d)
speechd=""
cleanup() {
  [ -n "$speechd" ] && kill -CONT "$speechd" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/app"
cp "$program" "$work/app/"
# The program's modules, in their place beside its folder.
mkdir -p "$work/lib"
cp -r "$(dirname "$program")/../lib/parlavox" "$work/lib/"
cp -r "$program_dir"/parlavox.sqlite "$program_dir"/*.lgd "$program_dir"/flags "$work/app/" 2>/dev/null || true
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
for key, val in (("speak", "1"), ("speechengine", "desktop"), ("interval", "60")):
    db.execute("DELETE FROM config WHERE key = ?", (key,))
    db.execute("INSERT INTO config (key, val) VALUES (?, ?)", (key, val))
db.commit()' "$work/app/parlavox.sqlite"
unset QT_QPA_PLATFORM

export STOPPED_PID_FILE="$work/speechd.pid"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
set -euo pipefail
work="$1"
"$work/app/parlavox" > "$work/program.log" 2>&1 &
pid=$!
trap "kill -9 $pid 2>/dev/null || true" EXIT
. "$SMOKE_MAIN_WINDOW"
wait_for_main_window "$work/program.log" || exit 1
# The pointer over the window gives it the keyboard; Space starts the session.
xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT / 3))
xdotool key space
# The service is made and reads the first question: it is heard as a stream on the sound server.
heard=0
for _ in $(seq 1 600); do
  if pactl list short sink-inputs 2>/dev/null | grep -q .; then heard=1; break; fi
  sleep 0.1
done
[ "$heard" = 1 ] || { echo "FAIL: the speech service never read"; cat "$work/program.log"; exit 1; }
speechd=$(pgrep -n -x speech-dispatch || pgrep -n -f "speech-dispatcher" || true)
[ -n "$speechd" ] || { echo "FAIL: no speech-dispatcher process found"; exit 1; }
echo "$speechd" > "$STOPPED_PID_FILE"
kill -STOP "$speechd"
sleep 0.3
# Exit is the right-most button of the bottom bar.
xdotool mousemove --window "$window" $((WIDTH - 12)) $((HEIGHT - 17)) click 1
for i in $(seq 1 10); do
  kill -0 "$pid" 2>/dev/null || { echo "stopped speech: Exit ended the program within $((i * 100)) ms"; exit 0; }
  sleep 0.1
done
echo "FAIL: Exit did not end the program within 1 s while the speech service was stopped"
cat "$work/program.log"
exit 1
' _ "$work" || { status=$?; [ -f "$work/speechd.pid" ] && speechd=$(cat "$work/speechd.pid"); exit $status; }
[ -f "$work/speechd.pid" ] && speechd=$(cat "$work/speechd.pid")
exit 0
