#!/usr/bin/env bash
# The desktop program with no display says so and exits with 1 before the game
# starts: no window runs unseen, no save folder is made.
# Usage: no-display-test.sh ESCAPE_BINARY
set -euo pipefail
escape="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$escape" --save "$work/save" > "$work/out" 2>&1 ||
  code=$?
if [ "$code" -ne 1 ]; then
  echo "no-display-test: escape exited with $code (124: still running after 10 s), not 1; it said:" >&2
  cat "$work/out" >&2
  exit 1
fi
line="escape: no display to open a window on (DISPLAY is not set); escape-play plays the game without one"
if ! grep -qxF "$line" "$work/out"; then
  echo "no-display-test: no word of the missing display; it said:" >&2
  cat "$work/out" >&2
  exit 1
fi
if [ -e "$work/save" ]; then
  echo "no-display-test: the save folder was made" >&2
  exit 1
fi
echo "no-display-test: no display, said so, exit 1, no save touched"
