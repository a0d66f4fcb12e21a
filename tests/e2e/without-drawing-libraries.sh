#!/usr/bin/env bash
# A headless run loads no drawing library: with SDL2 and SDL2_ttf unloadable the
# driver still plays to the title, and a picture asked for fails its line, says
# why in the log, and writes nothing.
# Usage: without-drawing-libraries.sh ESCAPE_PLAY
set -euo pipefail
play="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
  echo "without-drawing-libraries: $1; it said:" >&2
  cat "$work/out" >&2
  exit 1
}
# Found before the system's copies, and no library at all.
mkdir "$work/libs"
for name in libSDL2-2.0.so.0 libSDL2_ttf-2.0.so.0; do echo "not a library" > "$work/libs/$name"; done
run() {
  code=0
  LD_LIBRARY_PATH="$work/libs${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" timeout 60 "$play" "$@" > "$work/out" 2>&1 ||
    code=$?
}

printf 'expect scene title\nwait 1\nexpect scene title\n' > "$work/headless.txt"
run "$work/headless.txt"
[ "$code" -eq 0 ] || fail "a headless run exited with $code, not 0"

printf 'wait 1\nsnapshot %s\n' "$work/title.png" > "$work/picture.txt"
run "$work/picture.txt"
[ "$code" -eq 1 ] || fail "a snapshot without the libraries exited with $code, not 1"
grep -qF "failed:   cannot draw $work/title.png: the drawing libraries cannot be loaded: $work/libs/libSDL2-2.0.so.0" \
  "$work/out" || fail "the failed line does not say why"
grep -qF "    draw: the drawing libraries cannot be loaded: $work/libs/libSDL2-2.0.so.0" "$work/out" ||
  fail "no log line of the libraries that could not be loaded"
[ ! -e "$work/title.png" ] || fail "a picture was written"

printf 'wait 1\n' > "$work/pictures.txt"
run --snapshots "$work/shots" "$work/pictures.txt"
[ "$code" -eq 0 ] || fail "a run with --snapshots exited with $code, not 0"
grep -qF "    cannot draw $work/shots/line-0001.png: the drawing libraries cannot be loaded" "$work/out" ||
  fail "--snapshots does not say why no picture was written"
echo "without-drawing-libraries: played headless, the picture refused with its reason"
