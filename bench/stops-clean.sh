#!/bin/sh
# A benchmark run stopped by SIGINT or SIGTERM leaves none of its data behind, and --help lists
# the cases without running any. $1: the parlavox-bench program.
set -u
bench=$1
work=$(mktemp -d)
runtime=$(mktemp -d)
trap 'rm -rf "$work" "$runtime"' EXIT

"$bench" --help | grep -q '^  progress ' || { echo "--help does not list the cases"; exit 1; }
[ -z "$(ls -A "$work")" ] || { echo "--help made data"; exit 1; }
if "$bench" --only nothing 2>/dev/null; then echo "an unknown case was accepted"; exit 1; fi

for signal in INT TERM; do
    TMPDIR=$work XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen "$bench" --only import >/dev/null 2>&1 &
    pid=$!
    # Stopped while it writes its data: once its folder holds a file, within a minute.
    waited=0
    while [ -z "$(find "$work" -type f 2>/dev/null | head -n 1)" ] && [ $waited -lt 600 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    kill -"$signal" "$pid"
    wait "$pid"
    status=$?
    [ $status -ne 0 ] || { echo "SIG$signal: the run did not stop"; exit 1; }
    if [ -n "$(ls -A "$work")" ]; then
        echo "SIG$signal left data behind:"; ls -la "$work"; exit 1
    fi
done
echo "stopped runs leave nothing behind"
