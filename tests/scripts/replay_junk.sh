#!/usr/bin/env bash
# Junk replay files are refused before anything runs: exit code 2 and one
# line naming the file, the line and the problem.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

refused() {
  local want=$1 file=$2
  local err code
  err=$("$bin" --headless --replay "$file" 2>&1 >/dev/null); code=$?
  [ "$code" -eq 2 ] || { echo "exit $code for $file (want 2)"; exit 1; }
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || { echo "more than one line for $file:"; printf '%s\n' "$err" | head -5; exit 1; }
  case "$err" in *"$want"*) ;; *) echo "'$err' does not say '$want'"; exit 1 ;; esac
}

"$bin" --headless --autoplay hand --data-dir "$work/data" --record "$work/good.rec" >/dev/null 2>&1 ||
  { echo "could not record a run"; exit 1; }
lines=$(wc -l <"$work/good.rec")

: >"$work/empty.rec"
head -c 3000 /dev/urandom >"$work/noise.rec"
head -n $((lines / 2)) "$work/good.rec" >"$work/cut.rec"
sed '12s/.*/12 down here there/' "$work/good.rec" >"$work/bad-line.rec"
sed 's/^scene .*/scene Kitchen/' "$work/good.rec" >"$work/kitchen.rec"
sed 's/^little-surgeon-recording 1$/little-surgeon-recording 9/' "$work/good.rec" >"$work/future.rec"
{ cat "$work/good.rec"; echo "5 up 1 1"; } >"$work/after-end.rec"
printf 'little-surgeon-recording 1\nseed 1\nfixed-dt 0.02\nscene HandScene\nads off\nevents\n9 down 1 1\n3 up 1 1\nend 9\n' \
  >"$work/backwards.rec"
printf 'little-surgeon-recording 1\r\nseed \x01\x02\r\n' >"$work/control.rec"

refused "cannot read the replay file '$work/absent.rec'" "$work/absent.rec"
refused "cannot read the replay file '$work'" "$work"
refused "replay $work/empty.rec line 1: not a recording" "$work/empty.rec"
refused "replay $work/noise.rec line " "$work/noise.rec"
refused "replay $work/cut.rec line $((lines / 2)): the file ends without an 'end' line" "$work/cut.rec"
refused "replay $work/bad-line.rec line 12: " "$work/bad-line.rec"
refused "line 4: unknown scene 'Kitchen'" "$work/kitchen.rec"
refused "line 1: format version 9 is not one this game reads (1)" "$work/future.rec"
refused "line $((lines + 1)): nothing may follow the 'end' line" "$work/after-end.rec"
refused "line 8: frame 3 comes after frame 9" "$work/backwards.rec"
refused "line 2: seed takes a whole number, not '??'" "$work/control.rec"
# Replaying is not driving: the bot and the monkey cannot join in.
err=$("$bin" --headless --replay "$work/good.rec" --autoplay hand 2>&1); code=$?
[ "$code" -eq 2 ] && [ "$(printf '%s\n' "$err" | head -n1)" = "little-surgeon: --replay and --autoplay both drive the input; give one" ] ||
  { echo "--replay with --autoplay: exit $code, '$err'"; exit 1; }
echo ok
