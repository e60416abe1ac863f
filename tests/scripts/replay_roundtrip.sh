#!/usr/bin/env bash
# Record and replay through the binary: a recorded --autoplay hand (and a
# monkey run) played back without the bot gives byte-identical --log and
# --sound-log files.
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

roundtrip() {
  local name=$1; shift
  "$bin" --headless --data-dir "$work/data-$name" --record "$work/$name.rec" \
    --log "$work/$name-a.tsv" --sound-log "$work/$name-a-sound.tsv" "$@" 2>"$work/$name-a.err"
  local code=$?
  [ "$code" -eq 0 ] || { echo "$name: recording run exited $code"; tail -3 "$work/$name-a.err"; exit 1; }
  "$bin" --headless --replay "$work/$name.rec" \
    --log "$work/$name-b.tsv" --sound-log "$work/$name-b-sound.tsv" 2>"$work/$name-b.err"
  code=$?
  [ "$code" -eq 0 ] || { echo "$name: replay exited $code"; tail -3 "$work/$name-b.err"; exit 1; }
  cmp "$work/$name-a.tsv" "$work/$name-b.tsv" || { diff "$work/$name-a.tsv" "$work/$name-b.tsv" | head; exit 1; }
  cmp "$work/$name-a-sound.tsv" "$work/$name-b-sound.tsv" ||
    { diff "$work/$name-a-sound.tsv" "$work/$name-b-sound.tsv" | head; exit 1; }
  local events lines
  events=$(grep -cE '^[0-9]+ (down|move|up) ' "$work/$name.rec")
  lines=$(wc -l <"$work/$name-a.tsv")
  [ "$events" -gt 10 ] && [ "$lines" -gt 10 ] || { echo "$name: too little happened ($events events, $lines log lines)"; exit 1; }
  echo "$name: $events pointer events, $lines log lines, identical on replay"
}

roundtrip hand --autoplay hand
roundtrip monkey --scene SplashScene --monkey 300 --seed 11
# The recorded settings come back: a replay of a run that began muted begins muted.
"$bin" --headless --data-dir "$work/data-hand" --scene MainMenu --quit-after 0.1 --record "$work/muted.rec" \
  --sound-log "$work/muted-a.tsv" 2>/dev/null
sqlite3 "$work/data-hand/settings.sqlite3" "insert or replace into settings values('Music', 1)" 2>/dev/null &&
  "$bin" --headless --data-dir "$work/data-hand" --scene MainMenu --quit-after 0.1 --record "$work/muted.rec" \
    --sound-log "$work/muted-a.tsv" 2>/dev/null &&
  grep -q '^setting Music 1$' "$work/muted.rec" &&
  "$bin" --headless --replay "$work/muted.rec" --sound-log "$work/muted-b.tsv" 2>/dev/null &&
  cmp -s "$work/muted-a.tsv" "$work/muted-b.tsv" || { echo "settings did not come back in the replay"; exit 1; }
echo ok
