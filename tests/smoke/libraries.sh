#!/usr/bin/env bash
# Starts the real program under Xvfb on an empty data folder and reads what it has mapped: at its
# first paint only Qt Core, Gui and Widgets, SQLite and ICU of the heavy libraries, none of Qt
# Charts, Multimedia, TextToSpeech or Network or the sound server's client. Then P opens
# Progress, and Qt Charts must come, through the program's module, from its private folder.
set -euo pipefail
export SMOKE_MAIN_WINDOW="$(cd "$(dirname "$0")" && pwd)/main-window.sh"
program="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
set -euo pipefail
program="$1"
work="$2"
"$program" --data-dir "$work/data" > "$work/program.log" 2>&1 &
pid=$!
trap "kill $pid 2>/dev/null || true" EXIT
. "$SMOKE_MAIN_WINDOW"
wait_for_main_window "$work/program.log" || exit 1
mapped() { grep -o "[^/]*\.so[.0-9]*$" "/proc/$pid/maps" | sort -u; }
mapped > "$work/at-start.txt"
grep -q "^libQt6Widgets" "$work/at-start.txt" || { echo "FAIL: the maps were not read"; exit 1; }
heavy="libQt6Multimedia|libQt6Charts|libQt6TextToSpeech|libQt6Network|libQt6OpenGL|libpulse|libsndfile|libgssapi|libparlavox_"
if grep -E "^($heavy)" "$work/at-start.txt"; then
  echo "FAIL: the libraries above were loaded before their first use"
  exit 1
fi
echo "at the first paint: $(wc -l < "$work/at-start.txt") libraries, none of the heavy ones"

xdotool windowfocus --sync "$window"
xdotool key p
progress=""
for _ in $(seq 1 100); do
  progress=$(xdotool search --onlyvisible --name "^Progress$" 2>/dev/null | head -n 1 || true)
  [ -n "$progress" ] && break
  sleep 0.1
done
[ -n "$progress" ] || { echo "FAIL: P did not open Progress"; cat "$work/program.log"; exit 1; }
modules=$(cd "$(dirname "$program")/../lib/parlavox/modules" && pwd)
grep -q " $modules/libparlavox_progress_charts.so$" "/proc/$pid/maps" \
  || { echo "FAIL: the charts module was not loaded from $modules"; exit 1; }
mapped | grep -q "^libQt6Charts" || { echo "FAIL: Progress came without Qt Charts"; exit 1; }
if mapped | grep -E "^(libQt6Multimedia|libQt6Network|libQt6TextToSpeech)"; then
  echo "FAIL: Progress loaded libraries it does not use"
  exit 1
fi
echo "Progress: Qt Charts loaded through $modules"
' _ "$program" "$work"
