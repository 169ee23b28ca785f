#!/usr/bin/env bash
# The build's include rule (cmake/IncludeRules.cmake) against a table of includes: each path
# that climbs with ".." fails, each that names its layer passes.
set -euo pipefail
rules="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
check() {
  local expected="$1" include="$2"
  printf '%s\n' "$include" > "$work/source.h"
  echo "$work/source.h" > "$work/sources.txt"
  rm -f "$work/stamp"
  if cmake -DSOURCES="$work/sources.txt" -DSTAMP="$work/stamp" -P "$rules" > "$work/out.txt" 2>&1; then
    got=passes
  else
    got=fails
  fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $include $got, expected to be $expected"
    cat "$work/out.txt"
    failed=$((failed + 1))
  fi
}
check fails '#include "../practice/Catalogue.h"'
check fails '#include "./../practice/Catalogue.h"'
check fails '#include "storage/../practice/Catalogue.h"'
check fails '  #  include "ui/../../src/practice/Catalogue.h"'
check fails '#include <storage/../practice/Catalogue.h>'
check passes '#include "practice/Catalogue.h"'
check passes '#include "Catalogue.h"'
check passes '#include "storage/Catalogue..h"'
check passes '#include <QtTest>'
[ "$failed" = 0 ] && echo "include rules: every include judged as expected"
exit "$failed"
