#!/usr/bin/env bash
# One settings folder shared by two copies of the game, with the real binary:
#  - two copies started together on an empty folder, 30 times: neither ever
#    falls back to memory (the first creation of the table is one step);
#  - another program holding the file's write lock for 1 s across a press of
#    the sound switch, then releasing it: the press is in the file.
#   store_shared.sh PATH_TO_GAME
set -euo pipefail
bin=$(realpath "${1:?usage: store_shared.sh PATH_TO_GAME}")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/toggle_replay.bash"
work=$(mktemp -d /tmp/store_shared.XXXXXX)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
fail() { echo "store_shared: $*"; exit 1; }
errors() { awk -F'\t' '$3 == "error"' "$1"; }
trials=${STORE_SHARED_TRIALS:-30}

for ((t = 1; t <= trials; t++)); do
  data=$work/first-$t
  "$bin" --headless --ads off --scene MainMenu --quit-after 0.5 --data-dir "$data" --log "$work/a.tsv" 2>/dev/null &
  a=$!
  "$bin" --headless --ads off --scene MainMenu --quit-after 0.5 --data-dir "$data" --log "$work/b.tsv" 2>/dev/null &
  b=$!
  wait "$a" || fail "trial $t: the first copy exited with $?"
  wait "$b" || fail "trial $t: the second copy exited with $?"
  for log in "$work/a.tsv" "$work/b.tsv"; do
    [ -z "$(errors "$log")" ] || fail "trial $t: $(errors "$log")"
  done
  [ "$(sqlite3 -cmd '.timeout 5000' "$data/settings.sqlite3" "SELECT count(*) FROM settings")" = 0 ] ||
    fail "trial $t: the table is not there, or not empty"
done

# One press of the sound switch (Volume 0 -> 1 at 0.67 s) while another
# program holds the write lock. The game stops at four instants, each a
# screenshot into a pipe that it cannot open until this script reads it: at
# 0.1 s (its store is open; the other program takes the lock), at 1 s and
# 1.1 s (the press is made and must not be in the file yet; the lock is
# released) and at 2 s, which it cannot pass before this script reads that
# pipe: the frames before it must have written the press, not the exit.
data=$work/locked
db=$data/settings.sqlite3
"$bin" --headless --ads off --scene MainMenu --quit-after 0.1 --data-dir "$data" 2>/dev/null
write_toggle_replay "$work/press.rec" 1
sed -i 's/^end .*/end 150/' "$work/press.rec"
for n in 1 2 3 4; do mkfifo "$work/stop$n"; done
"$bin" --headless --replay "$work/press.rec" --data-dir "$data" --log "$work/press.tsv" --screenshot "0.1:$work/stop1" \
  --screenshot "1:$work/stop2" --screenshot "1.1:$work/stop3" --screenshot "2:$work/stop4" 2>"$work/press.err" &
game=$!
value() { sqlite3 -cmd '.timeout 5000' "$db" "SELECT coalesce((SELECT value FROM settings WHERE key = '$1'), 'none')"; }
lock_script="BEGIN IMMEDIATE;
INSERT OR REPLACE INTO settings VALUES ('Music', 1);
.shell touch $work/held
.shell while [ ! -e $work/release ]; do sleep 0.02; done
COMMIT;"
sqlite3 -cmd '.timeout 5000' "$db" <<<"$lock_script" &
locker=$!
for ((i = 0; i < 250; i++)); do [ -e "$work/held" ] && break; sleep 0.02; done
[ -e "$work/held" ] || fail "the other program did not take the lock"
taken=$(date +%s%N)
cat "$work/stop1" >/dev/null
cat "$work/stop2" >/dev/null  # past the press
[ "$(value Volume)" = none ] || fail "the press reached the file through the other program's lock"
sleep "$(awk -v t="$(( ($(date +%s%N) - taken) / 1000000 ))" 'BEGIN { s = (1000 - t) / 1000; print (s > 0 ? s : 0) }')"
touch "$work/release"
wait "$locker" || fail "the other program's write failed"
cat "$work/stop3" >/dev/null
for ((i = 0; i < 500; i++)); do [ "$(value Volume)" = 1 ] && break; sleep 0.02; done
[ "$(value Volume)" = 1 ] || fail "the press was not written once the lock was released"
cat "$work/stop4" >/dev/null
wait "$game" || fail "the pressing copy exited with $?: $(cat "$work/press.err")"
[ "$(value Music)" = 1 ] || fail "the other program's write is gone"
[ "$(errors "$work/press.tsv" | wc -l)" -eq 1 ] && errors "$work/press.tsv" | grep -q busy ||
  fail "expected one line saying the file was busy, got: $(errors "$work/press.tsv")"
! grep -q "in memory" "$work/press.tsv" || fail "the store fell back to memory"
echo "store_shared: ok"
