#!/usr/bin/env bash
# Brings translations/parlavox_<code>.ts in step with the sources: new texts are added as
# unfinished, texts gone from the sources are dropped. With --check, changes nothing and fails
# when a file is out of step or holds an unfinished message (as CI does).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
check=0
[ "${1:-}" = "--check" ] && check=1

out="$root/translations"
if [ "$check" = 1 ]; then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  cp "$root"/translations/parlavox_*.ts "$tmp"/
  out=$tmp
fi
for ts in "$out"/parlavox_*.ts; do
  code=$(basename "$ts" .ts)
  code=${code#parlavox_}
  extra=()
  # English is the sources' own language: only its plural forms are translated.
  [ "$code" = "en" ] && extra=(-pluralonly)
  "$lupdate" -silent -locations none -no-obsolete -source-language en -target-language "$code" \
    "${extra[@]}" "$root/src" -ts "$ts"
done
[ "$check" = 1 ] || exit 0

status=0
for ts in "$tmp"/parlavox_*.ts; do
  if ! cmp -s "$ts" "$root/translations/$(basename "$ts")"; then
    echo "translations/$(basename "$ts") is out of step with the sources: run scripts/update-translations.sh"
    diff -u "$root/translations/$(basename "$ts")" "$ts" | head -40 || true
    status=1
  fi
done
if grep -c 'type="unfinished"' "$root"/translations/parlavox_*.ts | grep -v ':0$'; then
  echo "the files above hold unfinished translations"
  status=1
fi
exit $status
