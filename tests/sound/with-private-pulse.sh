#!/usr/bin/env bash
# with-private-pulse.sh COMMAND [ARGS...]
# Runs COMMAND with a PulseAudio server of its own, so tests need no sound card and touch no
# user's sound: a null sink "out" (the default: what is played ends there, and "out.monitor"
# records it), a second null sink "micfeed", and a virtual source "mic" over micfeed's monitor
# (the default source: Qt hides monitor sources). A test plays into the microphone with
# `paplay -d micfeed` and listens to the program with `parec -d out.monitor`.
# Exits 77 when the server cannot start, so the caller can say why sound tests did not run;
# with PRIVATE_PULSE_OPTIONAL=1 it runs COMMAND without a server instead.
set -euo pipefail
runtime=$(mktemp -d)
server_pid=""
cleanup() {
  # speech-dispatcher spawns itself for this runtime folder; it goes with it.
  for pidfile in "$runtime"/speech-dispatcher/pid/*.pid; do
    [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null || true
  done
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$runtime"
export PULSE_RUNTIME_PATH="$runtime/pulse"
export PULSE_STATE_PATH="$runtime/state"
export PULSE_COOKIE="$runtime/cookie"
export HOME="${PRIVATE_PULSE_HOME:-$HOME}"
unset PULSE_SERVER

pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit --disable-shm=yes -n \
  --load="module-native-protocol-unix" \
  --load="module-null-sink sink_name=out" \
  --load="module-null-sink sink_name=micfeed" \
  --load="module-virtual-source master=micfeed.monitor source_name=mic" \
  > "$runtime/pulseaudio.log" 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do
  pactl info > /dev/null 2>&1 && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if ! pactl info > /dev/null 2>&1; then
  echo "with-private-pulse: the PulseAudio server did not start:" >&2
  cat "$runtime/pulseaudio.log" >&2
  [ "${PRIVATE_PULSE_OPTIONAL:-0}" = 1 ] || exit 77
  echo "with-private-pulse: running without sound" >&2
  "$@"
  exit $?
fi
pactl set-default-sink out
pactl set-default-source mic
status=0
"$@" || status=$?
exit $status
