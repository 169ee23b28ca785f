# Sourced by the smoke tests, inside their Xvfb: waits up to 10 s for the program's main window
# and sets `window` to it and WIDTH/HEIGHT to its size. Without one, says so with the program's
# output ($1, its log) and returns 1.
wait_for_main_window() {
  window=""
  for _ in $(seq 1 100); do
    window=$(xdotool search --name "^Orvanta Parlavox v\. 0\.1$" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    echo "FAIL: the main window did not appear"
    cat "$1"
    return 1
  fi
  # The window has shown; its first layout settles before anything is clicked.
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
}
