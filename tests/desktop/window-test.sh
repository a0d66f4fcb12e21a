#!/usr/bin/env bash
# The desktop window under a virtual display.
# - Opening it is no trip to the background: no table is saved and the game
#   never comes back to the foreground before the first click.
# - A mouse click on the title's cover starts the game, and closing the window
#   saves (the play screen's time reaches the settings only through the
#   background step a close runs).
# - Made smaller than the picture, the window scales it smoothly (nearest
#   pixels show only the picture's own colours).
# - Covered and uncovered while in the background, it draws itself again
#   rather than keep the other window's pixels.
# Usage: window-test.sh ESCAPE_BINARY WINDOW_GRAB_BINARY SEEDED_SAVE_DIR
set -euo pipefail
if [ "${1:-}" != "--inside" ]; then
  exec xvfb-run -a -s "-screen 0 800x1200x24" bash "$0" --inside "$@"
fi
escape="$2"
grab="$3"
seed="$4"
work="$(mktemp -d)"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

fail() {
  echo "window-test: $1; the game log ends:" >&2
  tail -20 "$2" >&2
  exit 1
}

# Starts the game on a copy of the seed save in $work/$1, its files older than
# $work/$1.stamp; sets pid and win.
launch() {
  mkdir "$work/$1"
  cp "$seed"/* "$work/$1/"
  touch -d "2020-01-01" "$work/$1"/*
  touch "$work/$1.stamp"
  local known
  known="$(xdotool search --name "^Escape$" 2>/dev/null || true)"
  "$escape" --lang en --save "$work/$1" > "$work/$1.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  win=""
  for _ in $(seq 100); do
    win="$(new_window "$known")"
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "no window opened" "$work/$1.log"
  # The renderer may make the window anew just after it first shows.
  sleep 1
  win="$(new_window "$known")"
}

new_window() { xdotool search --onlyvisible --name "^Escape$" 2>/dev/null | grep -vxF "${1:-none}" | head -1 || true; }

# Waits for the window to stand still and leaves its picture in $work/$2.ppm.
still() {
  "$grab" grab "$1" "$work/$2.ppm"
  for _ in $(seq 20); do
    sleep 0.5
    "$grab" grab "$1" "$work/$2.next.ppm"
    [ "$("$grab" same "$work/$2.ppm" "$work/$2.next.ppm")" = 100 ] && return 0
    mv "$work/$2.next.ppm" "$work/$2.ppm"
  done
  fail "the window never stood still" "$3"
}

tables_written() { find "$work/$1" -name '*.csv' -newer "$work/$1.stamp" | grep -q .; }

# The launch, a click and the close.
launch play
# The cover takes taps once the title has shown itself (5.2 s on this save).
sleep 6.5
if tables_written play; then fail "the tables were saved at launch" "$work/play.log"; fi
if grep -q "applicationWillEnterForeground" "$work/play.log"; then
  fail "the launch went to the background and back" "$work/play.log"
fi
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove --window "$win" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
sleep 6
if grep -q '"time"' "$work/play/settings.json"; then fail "time saved before the close" "$work/play.log"; fi
# SIGTERM reaches the game as the window being closed.
kill -TERM "$pid"
wait "$pid"
grep -q '"time"' "$work/play/settings.json" || fail "no play time saved" "$work/play.log"

# Scaling and uncovering, on the title (still once shown).
launch shown
shown="$win"
shownPid="$pid"
shownLog="$work/shown.log"
sleep 6.5
still "$shown" full "$shownLog"
xdotool windowsize --sync "$shown" 500 888
sleep 1
"$grab" grab "$shown" "$work/small.ppm"
blended="$("$grab" new "$work/full.ppm" "$work/small.ppm")"
# Measured: 16 per mille smooth, 1 with nearest pixels.
[ "$blended" -ge 8 ] || fail "scaled down, only $blended per mille of the picture is blended" "$shownLog"
xdotool windowsize --sync "$shown" 640 1136
sleep 1

# Another window takes the focus (the game goes to the background and saves),
# covers the game's window smaller than it, and goes away.
launch cover
cover="$win"
xdotool windowfocus --sync "$cover"
returns="$(grep -c "applicationWillEnterForeground" "$shownLog" || true)"
for _ in $(seq 50); do tables_written shown && break; sleep 0.1; done
tables_written shown || fail "losing the focus saved nothing" "$shownLog"
xdotool windowsize --sync "$cover" 400 700 windowmove --sync "$cover" 200 300
sleep 1.5
"$grab" grab "$shown" "$work/covered.ppm"
[ "$("$grab" same "$work/full.ppm" "$work/covered.ppm")" -lt 90 ] || fail "the cover did not cover" "$shownLog"
xdotool windowunmap --sync "$cover"
sleep 1
[ "$(grep -c "applicationWillEnterForeground" "$shownLog" || true)" = "$returns" ] ||
  fail "the game came back to the foreground" "$shownLog"
"$grab" grab "$shown" "$work/uncovered.ppm"
same="$("$grab" same "$work/full.ppm" "$work/uncovered.ppm")"
[ "$same" -ge 99 ] || fail "uncovered in the background, only $same % of the window shows the game" "$shownLog"
kill -TERM "$shownPid" "$pid"
wait "$shownPid" "$pid"
echo "window-test: a quiet launch, the click started the game, the close saved, smooth scaling, uncovered drawn"
