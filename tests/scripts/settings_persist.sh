#!/usr/bin/env bash
# The sound and music switches are kept between launches of the real binary.
# Run 1 opens the menu's settings panel and switches both off with real
# pointer events (a replayed input); run 2 starts at the splash on the same
# data folder and must reach the menu silent and muted; run 3 goes on from the
# menu through the loading screen to the selection screen, where both stay off.
#   settings_persist.sh PATH_TO_GAME
set -euo pipefail
bin=${1:?usage: settings_persist.sh PATH_TO_GAME}
dir=$(mktemp -d /tmp/settings_persist.XXXXXX)
trap '[ -n "${SETTINGS_KEEP:-}" ] && cp -r "$dir" "$SETTINGS_KEEP"; rm -rf "$dir"' EXIT
data=$dir/data
fail() { echo "settings_persist: $*"; exit 1; }

# A recording's pointer positions are screen px of a 1920x1080 window:
# canvas (x, y) is screen (x + 960, 540 - y).
header() {
  printf 'little-surgeon-recording 1\nseed 1\nfixed-dt 0.016666666666666666\nscene MainMenu\nads off\n'
  printf 'time-scale 1\nscreen 1920 1080\nevents\n'
}
{
  header
  echo "# the settings button (-830, 420), then the sound (-190, 50) and music (190, 50) switches"
  echo "30 down 130 120";  echo "31 up 130 120"
  echo "45 down 770 490";  echo "46 up 770 490"
  echo "60 down 1150 490"; echo "61 up 1150 490"
  echo "end 90"
} >"$dir/switches.rec"
{
  header
  echo "# the play button (0, 45); the selection screen loads 6 s later"
  echo "30 down 960 495"; echo "31 up 960 495"
  echo "end 460"
} >"$dir/play.rec"

# Field 4 of the log is the text, of the sound log source and action (3, 4).
count_log() { awk -F'\t' -v s="$2" -v t="$3" '$2 == s && $4 == t' "$1" | wc -l; }
count_sound() { awk -F'\t' -v s="$2" -v src="$3" -v a="$4" '$2 == s && $3 == src && $4 == a' "$1" | wc -l; }
no_errors() { ! awk -F'\t' '$3 == "error"' "$1" | grep -q . || fail "$2 wrote errors: $(awk -F'\t' '$3 == "error"' "$1")"; }

# Run 1: switch both off.
"$bin" --headless --replay "$dir/switches.rec" --data-dir "$data" --log "$dir/l1.tsv" \
  --sound-log "$dir/s1.tsv" 2>"$dir/e1.txt" || fail "run 1 exited with $?: $(cat "$dir/e1.txt")"
[ "$(count_log "$dir/l1.tsv" MainMenu 0)" -eq 2 ] || fail "run 1: the two switches were not pressed (no \"0\" lines)"
[ "$(count_sound "$dir/s1.tsv" MainMenu AuioSource volume=0)" -eq 1 ] || fail "run 1: the sound did not go off"
[ "$(count_sound "$dir/s1.tsv" MainMenu Music mute=1)" -eq 1 ] || fail "run 1: the music was not muted"
no_errors "$dir/l1.tsv" "run 1"

# Run 2: a fresh launch at the splash, the same folder.
"$bin" --headless --ads off --data-dir "$data" --quit-after 6 --log "$dir/l2.tsv" --sound-log "$dir/s2.tsv" \
  2>"$dir/e2.txt" || fail "run 2 exited with $?: $(cat "$dir/e2.txt")"
[ "$(count_log "$dir/l2.tsv" MainMenu 1)" -eq 1 ] || fail "run 2: the menu's panel did not apply the sound switch"
[ "$(count_log "$dir/l2.tsv" MainMenu 2)" -eq 1 ] || fail "run 2: the menu's panel did not apply the music switch"
for src in AuioSource AuioSource2; do
  [ "$(count_sound "$dir/s2.tsv" MainMenu "$src" volume=0)" -eq 1 ] || fail "run 2: $src is not silent in the menu"
  [ "$(count_sound "$dir/s2.tsv" MainMenu "$src" volume=1)" -eq 0 ] || fail "run 2: $src was turned up in the menu"
done
[ "$(awk -F'\t' '$3 == "Music"' "$dir/s2.tsv" | wc -l)" -eq 2 ] || fail "run 2: music lines: $(awk -F'\t' '$3 == "Music"' "$dir/s2.tsv")"
play=$(awk -F'\t' '$2 == "MainMenu" && $3 == "Music" && $4 == "play" {print $1}' "$dir/s2.tsv")
mute=$(awk -F'\t' '$2 == "MainMenu" && $3 == "Music" && $4 == "mute=1" {print $1}' "$dir/s2.tsv")
[ -n "$play" ] && [ "$play" = "$mute" ] || fail "run 2: the music must start with the menu and be muted at once (play $play, mute $mute)"
no_errors "$dir/l2.tsv" "run 2"

# Run 3: on through the loading screen to the selection screen.
"$bin" --headless --replay "$dir/play.rec" --data-dir "$data" --log "$dir/l3.tsv" --sound-log "$dir/s3.tsv" \
  2>"$dir/e3.txt" || fail "run 3 exited with $?: $(cat "$dir/e3.txt")"
[ "$(count_log "$dir/l3.tsv" SelectionScene 1)" -eq 1 ] || fail "run 3: the selection screen was not reached"
for src in AuioSource AuioSource2; do
  [ "$(count_sound "$dir/s3.tsv" SelectionScene "$src" volume=0)" -eq 1 ] || fail "run 3: $src is not silent in the selection"
done
[ "$(awk -F'\t' '$3 == "Music" && $4 == "mute=0"' "$dir/s3.tsv" | wc -l)" -eq 0 ] || fail "run 3: the music was unmuted"
[ "$(awk -F'\t' '$3 == "Music" && $4 == "play"' "$dir/s3.tsv" | wc -l)" -eq 1 ] || fail "run 3: the music restarted"
no_errors "$dir/l3.tsv" "run 3"
echo "settings_persist: ok"
