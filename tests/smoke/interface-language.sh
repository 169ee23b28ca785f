#!/usr/bin/env bash
# The real program on a German desktop (LANG=de_DE.UTF-8 LANGUAGE=de), from outside: its
# --help speaks German, and its Settings button opens a window titled "Einstellungen"; with
# "uilanguage" = "en" stored, the same desktop gets "Settings" again.
set -euo pipefail
# What every smoke test does to find the main window, sourced inside its Xvfb.
export SMOKE_MAIN_WINDOW="$(cd "$(dirname "$0")" && pwd)/main-window.sh"
program="$1"
program_dir="$2"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/app"
cp "$program" "$work/app/"
# The program's modules, in their place beside its folder.
mkdir -p "$work/lib"
cp -r "$(dirname "$program")/../lib/parlavox" "$work/lib/"
cp -r "$program_dir"/parlavox.sqlite "$program_dir"/*.lgd "$program_dir"/flags "$work/app/" 2>/dev/null || true
export LANG=de_DE.UTF-8 LANGUAGE=de
# The program draws on the X server Xvfb makes, whatever platform the tests around it use.
unset QT_QPA_PLATFORM

if ! "$work/app/parlavox" --help | grep -q "Fremdsprachen sprechend üben."; then
  echo "FAIL: --help on a German desktop is not German"; "$work/app/parlavox" --help; exit 1
fi

# Opens the settings with a click on the left-most button of the bottom bar and waits for a
# window named $1.
settings_title_is() {
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
set -euo pipefail
work="$1"; title="$2"
"$work/app/parlavox" > "$work/program.log" 2>&1 &
pid=$!
trap "kill $pid 2>/dev/null || true" EXIT
. "$SMOKE_MAIN_WINDOW"
wait_for_main_window "$work/program.log" || exit 1
xdotool mousemove --window "$window" 20 $((HEIGHT - 17)) click 1
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name "^${title}\$" > /dev/null 2>&1 && exit 0
  sleep 0.1
done
echo "FAIL: no window \"$title\" after a click on the settings button"; cat "$work/program.log"; exit 1
' _ "$work" "$1"
}

settings_title_is "Einstellungen"
python3 -c 'import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("DELETE FROM config WHERE key = ?", ("uilanguage",))
db.execute("INSERT INTO config (key, val) VALUES (?, ?)", ("uilanguage", "en"))
db.commit()' "$work/app/parlavox.sqlite"
settings_title_is "Settings"
echo "interface language: German on a German desktop (--help and the settings), English once chosen"
