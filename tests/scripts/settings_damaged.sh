#!/usr/bin/env bash
# A damaged settings file: the real binary sets it aside under a dated name
# with one error line, starts with the default switches (sound and music on),
# and the next launch finds a good fresh file and writes no error.
#   settings_damaged.sh PATH_TO_GAME
set -euo pipefail
bin=${1:?usage: settings_damaged.sh PATH_TO_GAME}
dir=$(mktemp -d /tmp/settings_damaged.XXXXXX)
trap 'rm -rf "$dir"' EXIT
data=$dir/data
fail() { echo "settings_damaged: $*"; exit 1; }
errors() { awk -F'\t' '$3 == "error"' "$1"; }
count_log() { awk -F'\t' -v s="$2" -v t="$3" '$2 == s && $4 == t' "$1" | wc -l; }
count_sound() { awk -F'\t' -v s="$2" -v src="$3" -v a="$4" '$2 == s && $3 == src && $4 == a' "$1" | wc -l; }

mkdir -p "$data"
printf 'this is not a settings database, just a scribble\n' >"$data/settings.sqlite3"

"$bin" --headless --ads off --scene MainMenu --quit-after 1 --data-dir "$data" --log "$dir/l1.tsv" \
  --sound-log "$dir/s1.tsv" 2>"$dir/e1.txt" || fail "exited with $?: $(cat "$dir/e1.txt")"
[ "$(errors "$dir/l1.tsv" | wc -l)" -eq 1 ] || fail "expected one error line, got: $(errors "$dir/l1.tsv")"
errors "$dir/l1.tsv" | grep -q "damaged" || fail "the error line does not say the file is damaged: $(errors "$dir/l1.tsv")"
aside=$(find "$data" -name 'settings.sqlite3.damaged-*' | head -n 1)
[ -n "$aside" ] || fail "the damaged file was not set aside: $(ls "$data")"
[[ $(basename "$aside") =~ ^settings\.sqlite3\.damaged-[0-9]{8}T[0-9]{6}Z$ ]] || fail "unexpected name $(basename "$aside")"
grep -q scribble "$aside" || fail "the set-aside file does not hold the old content"
[ -s "$data/settings.sqlite3" ] || fail "no fresh settings file"
[ "$(count_log "$dir/l1.tsv" MainMenu 1)" -eq 1 ] && [ "$(count_log "$dir/l1.tsv" MainMenu 2)" -eq 1 ] ||
  fail "the panel did not apply the default switches"
[ "$(count_sound "$dir/s1.tsv" MainMenu AuioSource volume=1)" -eq 1 ] || fail "the sound is not on by default"
[ "$(count_sound "$dir/s1.tsv" MainMenu Music mute=0)" -eq 1 ] || fail "the music is not on by default"

"$bin" --headless --ads off --scene MainMenu --quit-after 1 --data-dir "$data" --log "$dir/l2.tsv" \
  2>"$dir/e2.txt" || fail "the second launch exited with $?: $(cat "$dir/e2.txt")"
[ "$(errors "$dir/l2.tsv" | wc -l)" -eq 0 ] || fail "the fresh file is not good: $(errors "$dir/l2.tsv")"
[ "$(find "$data" -name 'settings.sqlite3.damaged-*' | wc -l)" -eq 1 ] || fail "a good file was set aside again"
echo "settings_damaged: ok"
