#!/usr/bin/env bash
# The desktop window under a virtual display: it opens, a mouse click on the
# title's cover starts the game, and closing the window saves (the play screen's
# time reaches the settings only through the background step a close runs).
# Usage: window-test.sh ESCAPE_BINARY SEEDED_SAVE_DIR
set -euo pipefail
escape="$1"
seed="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/save"
cp "$seed"/* "$work/save/"

xvfb-run -a -s "-screen 0 800x1200x24" bash -c '
  set -euo pipefail
  "$1" --lang en --save "$2/save" > "$2/escape.log" 2>&1 &
  pid=$!
  win="$(xdotool search --sync --name "^Escape$" | head -1)"
  # The cover takes taps once the title has shown itself (5.2 s on this save).
  sleep 6.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --window "$win" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
  sleep 6
  if grep -q "\"time\"" "$2/save/settings.json"; then echo "window-test: time saved before the close" >&2; exit 1; fi
  # SIGTERM reaches the game as the window being closed.
  kill -TERM "$pid"
  wait "$pid"
' bash "$escape" "$work"

if ! grep -q '"time"' "$work/save/settings.json"; then
  echo "window-test: no play time saved; the game log ends:" >&2
  tail -20 "$work/escape.log" >&2
  exit 1
fi
echo "window-test: the window opened, the click started the game, the close saved"
