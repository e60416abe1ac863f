#!/usr/bin/env bash
# Soak: one run of SOAK_HOURS simulated hours (default 5) from the splash with
# the monkey playing. The app-open ad loaded after the splash's show ages past
# its 4 hours during the run (a headless run's UTC clock follows the game's
# real time).
# The run must end cleanly with only expected error lines, and its memory must
# stay flat: resident size grows by less than 1 MB after the first tenth of
# the run (the warm-up: every clip made, every scene met once).
#   full (the default): bash tests/scripts/soak_memory.sh build/app/little-surgeon
#   shorter:            SOAK_HOURS=1 bash tests/scripts/soak_memory.sh ...
# Under AddressSanitizer the memory figure is not the game's (freed memory is
# held in quarantine), so a sanitizer build checks everything but memory.
set -uo pipefail
bin=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

asan=0
if grep -q __asan_init "$bin" 2>/dev/null; then asan=1; fi
hours=${SOAK_HOURS:-5}
seconds=$(awk -v h="$hours" 'BEGIN { printf "%.0f", h * 3600 }')
warm=$(awk -v s="$seconds" 'BEGIN { print s / 10 }')
limit_kb=1024
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

log=$work/soak.tsv
start=$(date +%s)
"$bin" --headless --scene SplashScene --monkey "$seconds" --seed "${SOAK_SEED:-1}" --data-dir "$work/data" \
  --log "$log" >/dev/null 2>"$work/soak.err" &
pid=$!
# Samples: game time of the latest log line, resident KB.
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
  t=$(tail -n 2 "$log" 2>/dev/null | head -n 1 | cut -f1)
  [ -n "$rss" ] && [ -n "$t" ] && echo "$t $rss" >>"$work/samples"
  sleep 0.2
done
wait "$pid"
code=$?
pid=
wall=$(( $(date +%s) - start ))

status=0
fail() { echo "FAIL: $*"; status=1; }
[ "$code" -eq 0 ] || { fail "the soak run exited $code"; grep -E 'runtime error|Sanitizer|#[0-9]+ ' "$work/soak.err" | head -20; }
grep -qE 'runtime error|Sanitizer' "$work/soak.err" && fail "sanitizer report"
unexpected=$(awk -F'\t' '$3 == "error"' "$log" | cut -f4- |
  grep -vE '^(missing object: |index past the end: |transform\.position\.x|[12]( Win)?$)' | sort | uniq -c)
[ -z "$unexpected" ] || fail "unexpected error lines: $unexpected"
end=$(tail -n 1 "$log" | cut -f1)

# The ad shown at the splash is replaced by a fresh one; that one ages past 4 hours.
loaded=$(awk -F'\t' '$4 == "App open ad loaded" { t = $1 } END { print t }' "$log")
if [ -z "$loaded" ]; then
  fail "no app-open ad was loaded"
elif awk -v l="$loaded" -v s="$seconds" 'BEGIN { exit !(s > l + 4 * 3600) }'; then
  echo "app-open ad loaded at ${loaded} s; the run went on to ${seconds} s, past its 4 hours"
else
  echo "app-open ad loaded at ${loaded} s; SOAK_HOURS=$hours does not reach its 4 hours (use 5)"
fi

if [ "$asan" -eq 1 ]; then
  echo "memory: not measured under AddressSanitizer"
elif [ ! -s "$work/samples" ]; then
  fail "no memory samples"
else
  read -r base peak last n <<<"$(awk -v w="$warm" '
    $1 + 0 >= w { if (!seen) { base = $2; seen = 1 } if ($2 > peak) peak = $2; last = $2; n++ }
    END { print base + 0, peak + 0, last + 0, n + 0 }' "$work/samples")"
  growth=$(( peak - base ))
  echo "memory: ${base} KB after warm-up (${warm} s), peak ${peak} KB, ${last} KB at the end; growth ${growth} KB over $n samples"
  [ "$n" -ge 5 ] || fail "too few samples after warm-up ($n)"
  [ "$growth" -lt "$limit_kb" ] || fail "resident memory grew by ${growth} KB (limit ${limit_kb} KB)"
fi
echo "soak: $hours simulated hours in $wall s wall, log up to ${end} s"
[ "$status" -eq 0 ] && echo ok
exit "$status"
