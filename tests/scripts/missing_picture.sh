#!/usr/bin/env bash
# A scene whose picture file is missing (every size step) or unreadable draws
# without it: one error line naming each file, and the game plays on. The
# headless screenshot draws with the window's picture bank.
#   missing_picture.sh PATH_TO_GAME
set -uo pipefail
bin=${1:?usage: missing_picture.sh PATH_TO_GAME}
art=$(dirname "$bin")/../assets/art
[ -f "$art/doctor.png" ] || { echo "skipped: no art folder beside the binary"; exit 0; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -r "$art" "$dir/art"
rm -f "$dir/art"/doctor.png "$dir/art"/doctor@*.png
for f in "$dir/art"/hand_bg*.png; do echo "not a picture" >"$f"; done

LITTLE_SURGEON_ART=$dir/art "$bin" --headless --scene HandScene --data-dir "$dir/data" \
  --screenshot "2:$dir/shot.png" --quit-after 2.5 2>"$dir/err.txt"
code=$?
[ "$code" -eq 0 ] || { echo "exit $code"; cat "$dir/err.txt"; exit 1; }
[ -s "$dir/shot.png" ] || { echo "no screenshot"; cat "$dir/err.txt"; exit 1; }
for name in doctor hand_bg; do
  n=$(grep -c "picture .*/$name[@0-9]*\.png" "$dir/err.txt")
  [ "$n" -eq 1 ] || { echo "$name: $n error lines, not one:"; cat "$dir/err.txt"; exit 1; }
done
echo "ok: $(wc -l <"$dir/err.txt") error lines, one for each picture"
