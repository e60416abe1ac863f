#!/usr/bin/env bash
# Killing the game mid-write never costs the settings: the game toggles the
# sound and music switches (each press is one write to the settings file, with
# full sync) and is killed with SIGKILL at a random moment, STORE_KILL_TRIALS
# times (default 300; the full length is 1000). After every kill the game must
# open the store without an error line, the file must pass SQLite's integrity
# check, and it must hold the switches as they were either just before or just
# after the last press the killed run logged (no older state, no other value).
# Every tenth trial starts from no file at all, so kills land in its creation too.
#   full: STORE_KILL_TRIALS=1000 bash tests/scripts/store_kill.sh build/app/little-surgeon
set -uo pipefail
bin=$1
trials=${STORE_KILL_TRIALS:-300}
max_delay_ms=${STORE_KILL_MAX_MS:-400}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/toggle_replay.bash"
command -v sqlite3 >/dev/null || { echo "needs the sqlite3 command"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
write_toggle_replay "$work/toggles.rec" 4000
data=$work/data
db=$data/settings.sqlite3

value() {  # key: the stored value, 0 when absent
  local v
  v=$(sqlite3 "$db" "select value from settings where key = '$1'" 2>/dev/null)
  echo "${v:-0}"
}

status=0
landed=0 pending=0 early=0 writes=0
vol=0 mus=0  # what the file holds before the trial
for ((trial = 1; trial <= trials; trial++)); do
  if (( trial % 10 == 1 )); then rm -rf "$data"; vol=0; mus=0; fi
  log=$work/run.tsv
  rm -f "$log"
  "$bin" --headless --replay "$work/toggles.rec" --data-dir "$data" --log "$log" >/dev/null 2>&1 &
  pid=$!
  delay=$(( RANDOM % max_delay_ms ))
  sleep "$(printf '0.%03d' "$delay")"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null

  # The presses the killed run logged: the old value of each switch, in order
  # (sound, music, sound, ...). The switches' start-up lines come before 0.5 s.
  mapfile -t was < <(awk -F'\t' 'NF == 4 && $1 + 0 >= 0.5 && ($4 == "0" || $4 == "1") { print $4 }' "$log" 2>/dev/null)
  errors=$(awk -F'\t' 'NF == 4 && $3 == "error"' "$log" 2>/dev/null)
  n=${#was[@]}
  # The state after k presses, from what the run read and logged.
  before_v=$vol before_m=$mus after_v=$vol after_m=$mus
  for ((i = 0; i < n; i++)); do
    before_v=$after_v; before_m=$after_m
    if (( i % 2 == 0 )); then
      if [ "${was[i]}" != "$after_v" ]; then echo "trial $trial: press $((i + 1)) saw sound ${was[i]}, the file held $after_v"; status=1; fi
      after_v=$(( 1 - was[i] ))
    else
      if [ "${was[i]}" != "$after_m" ]; then echo "trial $trial: press $((i + 1)) saw music ${was[i]}, the file held $after_m"; status=1; fi
      after_m=$(( 1 - was[i] ))
    fi
  done
  [ -z "$errors" ] || { echo "trial $trial: the killed run logged errors: $errors"; status=1; }

  # The next start opens the store (rolling back a write cut short) without a word.
  "$bin" --headless --scene MainMenu --quit-after 0 --data-dir "$data" --log "$work/open.tsv" >/dev/null 2>&1 ||
    { echo "trial $trial: the game did not start on the killed run's settings"; status=1; }
  if grep -qP '\terror\t' "$work/open.tsv"; then
    echo "trial $trial: opening the store after the kill: $(grep -P '\terror\t' "$work/open.tsv" | cut -f4)"; status=1
  fi
  if ls "$data"/*.damaged-* >/dev/null 2>&1; then echo "trial $trial: the file was set aside as damaged"; status=1; fi
  if [ -f "$db" ]; then
    check=$(sqlite3 "$db" "pragma integrity_check" 2>&1)
    [ "$check" = ok ] || { echo "trial $trial: integrity check: $check"; status=1; }
  fi
  v=$(value Volume) m=$(value Music)
  if [ "$v $m" = "$after_v $after_m" ]; then
    (( n > 0 )) && landed=$((landed + 1)) || early=$((early + 1))
  elif (( n > 0 )) && [ "$v $m" = "$before_v $before_m" ]; then
    pending=$((pending + 1))
  else
    echo "trial $trial: the file holds sound $v music $m after $n presses" \
         "(allowed: $before_v $before_m or $after_v $after_m)"
    status=1
  fi
  writes=$((writes + n))
  vol=$v mus=$m
  (( status == 0 )) || break
done
echo "store kill: $((trial > trials ? trials : trial)) trials, $writes presses; the last press had landed in $landed," \
     "was cut short (rolled back) in $pending, none logged yet in $early"
[ "$status" -eq 0 ] && echo ok
exit "$status"
