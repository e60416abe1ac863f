#!/usr/bin/env bash
# The real binary plays the hand operation by itself (pointer events only) and
# exits 0 once the loading screen after it is reached; nothing is missing on the way.
#   autoplay_hand.sh PATH_TO_GAME
set -uo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --autoplay hand --data-dir "$dir/data" --log "$dir/log.tsv" --sound-log "$dir/sound.tsv" 2>"$dir/err.txt"
code=$?
[ "$code" -eq 0 ] || { echo "exit $code"; tail -n 5 "$dir/err.txt"; exit 1; }
if grep -E 'missing object|index past the end' "$dir/log.tsv" "$dir/err.txt"; then
  echo "the route met missing objects or indexes"; exit 1
fi
errors=$(awk -F'\t' '$3=="error"' "$dir/log.tsv" | wc -l)
[ "$errors" -eq 0 ] || { echo "$errors error lines:"; awk -F'\t' '$3=="error"' "$dir/log.tsv" | head; exit 1; }
# Milestones: the bottle, the tray, the wiping, the ice, leaving; "Done" for the creams and the bandage.
expect() {
  n=$(awk -F'\t' -v l="$1" '$2=="HandScene" && $4==l' "$dir/log.tsv" | wc -l)
  [ "$n" -eq "$2" ] || { echo "log line '$1' seen $n times, not $2"; exit 1; }
}
expect A 1; expect orderLayer 1; expect AS 1; expect IF 1; expect Done 2; expect Change 1
sprays=$(awk -F'\t' '$4=="oneshot" && $5=="SapraySound"' "$dir/sound.tsv" | wc -l)
[ "$sprays" -eq 4 ] || { echo "$sprays sprays, not 4"; exit 1; }
awk -F'\t' '$4=="oneshot" && $5=="Victory"' "$dir/sound.tsv" | grep -q . || { echo "no completion"; exit 1; }
echo "ok: hand played through, left at $(tail -n 1 "$dir/log.tsv" | cut -f1) s of game time"
