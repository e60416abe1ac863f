#!/usr/bin/env bash
# The monkey in every scene: seeded random taps, drags, rubs and odd input for
# MONKEY_HOURS simulated hours in all (split over the seven scenes and a few
# seeds, run side by side). Every run must end cleanly, with no sanitizer
# report, and every error-level log line must be one the game expects: a
# missing object or an index past the end reported at a callback boundary
# (plus the drag behaviour's own error-level position lines).
#   CI and full (the default, 10 h): bash tests/scripts/monkey_scenes.sh build-sanitize/app/little-surgeon
#   shorter: MONKEY_HOURS=1 ...; more seeds per scene: MONKEY_SEEDS=6
# A failing run prints its command line: add --record FILE to it to keep its input.
set -uo pipefail
bin=$1
hours=${MONKEY_HOURS:-10}
seeds=${MONKEY_SEEDS:-3}
jobs=${MONKEY_JOBS:-$(nproc)}
scenes=(SplashScene MainMenu SelectionScene LoadingScene HandScene ArmScene AppendexScene)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

seconds=$(awk -v h="$hours" -v n=$(( ${#scenes[@]} * seeds )) 'BEGIN { printf "%.0f", h * 3600 / n }')
expected='^(missing object: |index past the end: |transform\.position\.x|[12]( Win)?$)'

# Started straight into the loading screen, nothing named the scene to load:
# the loading screen says so once and goes to the main menu.
unexpected_here() {  # scene; filters stdin
  if [ "$1" = LoadingScene ]; then grep -v '^loading screen has no scene named "" to load; going to MainMenu$'; else cat; fi
}

run_one() {  # scene seed
  local scene=$1 seed=$2 tag="$1-$2"
  local cmd=("$bin" --headless --scene "$scene" --monkey "$seconds" --seed "$seed" --data-dir "$work/data-$tag"
             --log "$work/$tag.tsv")
  "${cmd[@]}" >/dev/null 2>"$work/$tag.err"
  local code=$?
  local problem=""
  if [ "$code" -ne 0 ]; then problem="exit code $code"
  elif grep -qE 'runtime error|Sanitizer|AddressSanitizer' "$work/$tag.err"; then problem="sanitizer report"
  elif awk -F'\t' '$3 == "error"' "$work/$tag.tsv" | cut -f4- | grep -vE "$expected" | unexpected_here "$scene" | grep -q .; then
    problem="unexpected error line"
  fi
  if [ -n "$problem" ]; then
    {
      echo "FAIL ($problem): ${cmd[*]}"
      grep -E 'runtime error|Sanitizer|ERROR|#[0-9] ' "$work/$tag.err" | head -20
      awk -F'\t' '$3 == "error"' "$work/$tag.tsv" | cut -f4- | grep -vE "$expected" | unexpected_here "$scene" |
        sort | uniq -c | head -10
    } >"$work/$tag.fail"
  fi
}
export -f run_one unexpected_here
export bin seconds expected work

start=$(date +%s)
for scene in "${scenes[@]}"; do
  for ((k = 1; k <= seeds; k++)); do printf '%s %s\n' "$scene" "$((k * 7919))"; done
done | xargs -P "$jobs" -n 2 bash -c 'run_one "$0" "$1"'

status=0
if ls "$work"/*.fail >/dev/null 2>&1; then cat "$work"/*.fail; status=1; fi
visited=$(cat "$work"/*.tsv | cut -f2 | sort -u | tr '\n' ' ')
for scene in "${scenes[@]}"; do
  case " $visited " in *" $scene "*) ;; *) echo "the monkey never saw $scene"; status=1 ;; esac
done
errors=$(cat "$work"/*.tsv | awk -F'\t' '$3 == "error"' | wc -l)
echo "monkey: $hours simulated hours ($(( ${#scenes[@]} * seeds )) runs of $seconds s), $(( $(date +%s) - start )) s wall;" \
     "scenes seen: $visited; expected error lines: $errors"
cat "$work"/*.tsv | awk -F'\t' '$3 == "error"' | cut -f4- | sed -E 's/[0-9.-]+/N/g' | sort | uniq -c | sort -rn | head -12
[ "$status" -eq 0 ] && echo ok
exit "$status"
