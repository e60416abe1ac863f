#!/usr/bin/env bash
# The real binary plays the appendix operation by itself (pointer events only)
# and exits 0 once the loading screen after it is reached; nothing is missing
# on the way, and the milestones of the operation show in the logs.
#   autoplay_appendix.sh PATH_TO_GAME
set -uo pipefail
bin=${1:?usage: autoplay_appendix.sh PATH_TO_GAME}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --autoplay appendix --data-dir "$dir/data" --log "$dir/log.tsv" --sound-log "$dir/sound.tsv" 2>"$dir/err.txt"
code=$?
[ "$code" -eq 0 ] || { echo "exit $code"; tail -n 5 "$dir/err.txt"; exit 1; }
if grep -E 'missing object|index .*(past|out of range)' "$dir/log.tsv" "$dir/err.txt"; then
  echo "the route met missing objects or indexes"; exit 1
fi
errors=$(awk -F'\t' '$3=="error"' "$dir/log.tsv" | wc -l)
[ "$errors" -eq 0 ] || { echo "$errors error lines:"; awk -F'\t' '$3=="error"' "$dir/log.tsv" | head; exit 1; }
expect() {
  n=$(awk -F'\t' -v l="$1" '$2=="AppendexScene" && $4==l' "$dir/log.tsv" | wc -l)
  [ "$n" -eq "$2" ] || { echo "log line '$1' seen $n times, not $2"; exit 1; }
}
# Two trays, three smears, the closed incision, the spirit bottle, the picker's
# cotton and bottle, the second cut, the creams and the bandage.
expect orderLayer 2; expect AAA 3; expect IN 1; expect A 1; expect sasasas 1; expect ASasasasas 1
expect C3.1 1; expect Done 2
# Every zone contact is the tool's own: the scissors' zone logs twice for them, the incision zone once per tool.
expect AS 4; expect C3 5
sounds() { awk -F'\t' -v c="$1" '$4=="oneshot" && $5==c' "$dir/sound.tsv" | wc -l; }
[ "$(sounds SapraySound)" -eq 8 ] || { echo "$(sounds SapraySound) sprays, not 8 (four per bottle)"; exit 1; }
[ "$(sounds TubeApplySound)" -eq 3 ] || { echo "$(sounds TubeApplySound) creams laid, not 3"; exit 1; }
[ "$(sounds Victory)" -eq 1 ] || { echo "no completion"; exit 1; }
if command -v sqlite3 >/dev/null; then
  level=$(sqlite3 "$dir/data/settings.sqlite3" "select value from settings where key='SelectLevel'")
  [ "$level" = "2" ] || { echo "SelectLevel is '$level', not 2"; exit 1; }
fi
echo "ok: appendix played through, left at $(tail -n 1 "$dir/log.tsv" | cut -f1) s of game time"
