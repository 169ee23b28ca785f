#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it with dpkg-deb, validates its
# desktop entry and AppStream metadata, then starts the unpacked program under Xvfb with an
# empty home: it must fill the user's data folder from the shipped starter files, show its
# window, end through Exit, and write nothing into the installation. A data folder that is a
# file must be refused with its path and status 1.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/package" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/parlavox_*_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || { echo "FAIL: no library dependencies"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q "qt6-qpa-plugins" || { echo "FAIL: no platform plugin dependency"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
# The program's modules in its private folder, and the libraries they open in the Depends.
for module in sound_devices progress_charts desktop_speech; do
  [ -f "$work/root/usr/lib/parlavox/modules/libparlavox_$module.so" ] || { echo "FAIL: no $module module"; exit 1; }
done
for library in libqt6multimedia6 libqt6charts6 libqt6texttospeech6; do
  dpkg-deb -f "$deb" Depends | grep -q "$library" || { echo "FAIL: $library is not depended on"; exit 1; }
done
# Debian's own checks: no error (a missing licence or changelog, an unstripped program...).
lintian --fail-on error --suppress-tags no-manual-page "$deb" 2>&1 | grep -v "running with root privileges" \
  || true
lintian --fail-on error "$deb" > /dev/null 2>&1 || { echo "FAIL: lintian reports errors"; exit 1; }
grep -q "CC0-1.0" "$work/root/usr/share/doc/parlavox/copyright" || { echo "FAIL: no licence terms"; exit 1; }
dpkg-deb -f "$deb" Recommends | grep -q "fonts-noto-cjk" || { echo "FAIL: no CJK font recommended"; exit 1; }

desktop-file-validate "$work"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
for size in 48x48 128x128 256x256 scalable; do
  ls "$work"/root/usr/share/icons/hicolor/$size/apps/ | grep -q . || { echo "FAIL: no $size icon"; exit 1; }
done

program="$work/root/usr/bin/parlavox"
"$program" --version | grep -q "^parlavox " || { echo "FAIL: --version"; exit 1; }
"$program" --help | grep -q -- "--data-dir" || { echo "FAIL: --help"; exit 1; }
(cd "$work/root" && find . | sort) > "$work/installed-before.txt"
mkdir "$work/home"
touch "$work/not-a-folder"

exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
set -euo pipefail
work="$1"
program="$work/root/usr/bin/parlavox"
wait_for_window() {
  for _ in $(seq 1 100); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_for_exit() {
  # Up to 20 s: the speech engine, loading on its own thread, is not interrupted mid-way.
  for _ in $(seq 1 200); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill "$1"; return 1
}

"$program" > "$work/program.log" 2>&1 &
pid=$!
window=$(wait_for_window "^Orvanta Parlavox v\. 0\.1$") || { echo "FAIL: no main window"; cat "$work/program.log"; kill $pid; exit 1; }
data="$HOME/.local/share/parlavox"
for file in parlavox.sqlite data_en.lgd data_de.lgd flags/en.png; do
  [ -f "$data/$file" ] || { echo "FAIL: $file was not placed in $data"; kill $pid; exit 1; }
done
[ -w "$data/data_en.lgd" ] || { echo "FAIL: the copied language file is not writable"; kill $pid; exit 1; }
sleep 0.5
# Progress (P) loads its charts module from the private folder of the installation.
xdotool windowfocus --sync "$window"
xdotool key p
wait_for_window "^Progress$" > /dev/null || { echo "FAIL: P did not open Progress"; kill $pid; exit 1; }
grep -q " $work/root/usr/lib/parlavox/modules/libparlavox_progress_charts.so$" "/proc/$pid/maps" \
  || { echo "FAIL: the charts module was not loaded from /usr/lib/parlavox/modules"; cat "$work/program.log"; kill $pid; exit 1; }
xdotool key Escape
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name "^Progress$" > /dev/null 2>&1 || break
  sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH - 12)) $((HEIGHT - 17)) click 1
wait_for_exit $pid || { echo "FAIL: Exit did not end the program"; exit 1; }
status=0; wait $pid || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; cat "$work/program.log"; exit 1; }
(cd "$work/root" && find . | sort) > "$work/installed-after.txt"
diff -u "$work/installed-before.txt" "$work/installed-after.txt" || { echo "FAIL: the installation was written to"; exit 1; }

"$program" --data-dir "$work/not-a-folder" > "$work/refused.log" 2>&1 &
pid=$!
# The refusal is a message box; Return closes it (retried: the box may be re-mapped once).
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  box=$(xdotool search --onlyvisible --name "^Orvanta Parlavox$" 2>/dev/null | head -n 1 || true)
  [ -n "$box" ] && { xdotool key --window "$box" Return 2>/dev/null || true; }
  sleep 0.2
done
wait_for_exit $pid || { echo "FAIL: the refusal did not end the program"; exit 1; }
status=0; wait $pid || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: refusal ended with status $status"; exit 1; }
grep -q "not-a-folder" "$work/refused.log" || { echo "FAIL: the refusal does not name the folder"; cat "$work/refused.log"; exit 1; }
grep -q "not a folder" "$work/refused.log" || { echo "FAIL: the refusal does not say it is a file"; cat "$work/refused.log"; exit 1; }
# Words the program does not take are refused with the usage, before any window.
status=0; "$program" --data-dir "$work/home-data" stray-word > "$work/stray.log" 2>&1 || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: a stray argument ended with status $status"; exit 1; }
grep -q "unknown argument: stray-word" "$work/stray.log" && grep -q -- "--data-dir" "$work/stray.log" \
  || { echo "FAIL: a stray argument is not refused with the usage"; cat "$work/stray.log"; exit 1; }
echo "package: validated, installed program started on an empty home, Progress loaded its charts module, Exit ended it, a file as data folder and a stray argument refused"
' _ "$work"
