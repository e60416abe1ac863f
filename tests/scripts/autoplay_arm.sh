#!/usr/bin/env bash
# The real binary plays the arm operation by itself (pointer events only) and
# exits 0 once the loading screen is reached; nothing is missing on the way.
#   autoplay_arm.sh PATH_TO_GAME
set -uo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --autoplay arm --data-dir "$dir/data" --log "$dir/log.tsv" --sound-log "$dir/sound.tsv" 2>"$dir/err.txt"
code=$?
[ "$code" -eq 0 ] || { echo "exit $code"; tail -n 5 "$dir/err.txt"; exit 1; }
if grep -E 'missing object|index past the end' "$dir/log.tsv" "$dir/err.txt"; then
  echo "the route met missing objects or indexes"; exit 1
fi
errors=$(awk -F'\t' '$3=="error"' "$dir/log.tsv" | wc -l)
[ "$errors" -eq 0 ] || { echo "$errors error lines:"; awk -F'\t' '$3=="error"' "$dir/log.tsv" | head; exit 1; }
# The operation's milestones, each once: the bottle, the wiping, the creams.
for line in A AS IF Done; do
  n=$(awk -F'\t' -v l="$line" '$2=="ArmScene" && $4==l' "$dir/log.tsv" | wc -l)
  [ "$n" -eq 1 ] || { echo "log line '$line' seen $n times"; exit 1; }
done
awk -F'\t' '$4=="oneshot" && $5=="Victory"' "$dir/sound.tsv" | grep -q . || { echo "no completion"; exit 1; }
echo "ok: arm played through, last sound at $(tail -n 1 "$dir/sound.tsv" | cut -f1) s of game time"
