#!/usr/bin/env bash
# escape-placeholders on a small pack of its own: a picture a scene file names and
# the pack lacks is made at its node's size (or 100 x 100) beside the scene file,
# and labelled; --check fails until then; a second run changes nothing.
# Usage: placeholders-test.sh ESCAPE_PLACEHOLDERS_BINARY
set -euo pipefail
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "placeholders-test: $*" >&2; exit 1; }

mkdir -p "$work/res/Box/Images"
cat > "$work/res/Box/Box.csb" <<'SCENE'
{"type": "Node", "name": "Box", "size": [640, 736], "children": [
  {"type": "ImageView", "name": "front", "picture": "box_front.png", "children": [
    {"type": "ImageView", "name": "lid", "picture": "box_lid.png", "size": [60, 40], "touchEnabled": true},
    {"type": "ImageView", "name": "lid2", "picture": "box_lid.png", "size": [30, 30]}
  ]}
]}
SCENE
# Width and height from a PNG's header.
size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'; }

if "$tool" --check "$work" > "$work/out" 2> "$work/err"; then fail "--check passed with pictures missing"; fi
grep -q "missing: $work/res/Box/Images/box_lid.png" "$work/err" || fail "no missing line: $(cat "$work/err")"
[ ! -e "$work/res/Box/Images/box_lid.png" ] || fail "--check wrote a picture"

"$tool" "$work" > "$work/out"
grep -qx "2 pictures, 2 made, 2 labelled" "$work/out" || fail "first run: $(cat "$work/out")"
[ "$(size "$work/res/Box/Images/box_lid.png")" = "60x40" ] || fail "lid is $(size "$work/res/Box/Images/box_lid.png")"
[ "$(size "$work/res/Box/Images/box_front.png")" = "100x100" ] || fail "front is $(size "$work/res/Box/Images/box_front.png")"

before="$(md5sum "$work"/res/Box/Images/*.png)"
"$tool" "$work" > "$work/out"
grep -qx "2 pictures, 0 made, 0 labelled" "$work/out" || fail "second run: $(cat "$work/out")"
[ "$before" = "$(md5sum "$work"/res/Box/Images/*.png)" ] || fail "a second run changed a picture"
"$tool" --check "$work" > /dev/null || fail "--check fails on a made pack"
echo "placeholders-test: ok"
