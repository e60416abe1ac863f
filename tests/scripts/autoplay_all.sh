#!/usr/bin/env bash
# The whole game by itself, pointer events only: from the splash through the
# menu and the selection screen, the hand, the arm and the appendix, each time
# back to the selection screen. First headless; then, when a virtual display
# can be had and the binary has a window, the same route in the real window,
# which must load every picture with its scene (none drawn late) and stay
# within the memory budget (WINDOW_RSS_BUDGET_MB, 90 by default).
#   autoplay_all.sh PATH_TO_GAME
set -uo pipefail
source "$(dirname "$0")/lib/xvfb.bash"
bin=${1:?usage: autoplay_all.sh PATH_TO_GAME}
dir=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  # Only the processes this script started.
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

# check NAME LOG ERR SOUNDS: the route's run left no missing objects, no errors, and went the whole way.
check() {
  local name=$1 log=$2 err=$3 sounds=$4
  if grep -E 'missing object|index .*(past|out of range)' "$log" "$err"; then
    echo "$name: the route met missing objects or indexes"; return 1
  fi
  local errors
  errors=$(awk -F'\t' '$3=="error"' "$log" | wc -l)
  [ "$errors" -eq 0 ] || { echo "$name: $errors error lines:"; awk -F'\t' '$3=="error"' "$log" | head; return 1; }
  # The scenes in the order they were played (the loading screen between them left out).
  local order want
  order=$(awk -F'\t' '$2!="LoadingScene" && $2!=last {print $2; last=$2}' "$log" | tr '\n' ' ')
  want="SplashScene MainMenu SelectionScene HandScene SelectionScene ArmScene SelectionScene AppendexScene SelectionScene "
  [ "$order" = "$want" ] || { echo "$name: scenes in the order '$order'"; return 1; }
  # Each operation reached its completion; the selection screen paged on to the appendix.
  local victories
  victories=$(awk -F'\t' '$4=="oneshot" && $5=="Victory" {print $2}' "$sounds" | tr '\n' ' ')
  [ "$victories" = "HandScene ArmScene AppendexScene " ] || { echo "$name: completions in '$victories'"; return 1; }
  grep -q $'SelectionScene\tinfo\tCounter Value:2' "$log" || { echo "$name: the selection never showed the appendix page"; return 1; }
  return 0
}

"$bin" --headless --autoplay all --data-dir "$dir/data" --log "$dir/log.tsv" --sound-log "$dir/sound.tsv" 2>"$dir/err.txt"
code=$?
[ "$code" -eq 0 ] || { echo "headless: exit $code"; tail -n 5 "$dir/err.txt"; exit 1; }
check headless "$dir/log.tsv" "$dir/err.txt" "$dir/sound.tsv" || exit 1
if command -v sqlite3 >/dev/null; then
  level=$(sqlite3 "$dir/data/settings.sqlite3" "select value from settings where key='SelectLevel'")
  [ "$level" = "2" ] || { echo "headless: SelectLevel is '$level', not 2"; exit 1; }
fi
echo "ok: headless, the whole game in $(tail -n 1 "$dir/log.tsv" | cut -f1) s of game time"

# The real window on a virtual display, at three times the speed of play.
if ! command -v Xvfb >/dev/null || ! command -v xdpyinfo >/dev/null; then
  echo "skipped the window run: no Xvfb"; exit 0
fi
start_xvfb 191 240 "$dir/xvfb.log" || exit 1
DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --autoplay all --time-scale 3 --data-dir "$dir/wdata" \
  --log "$dir/wlog.tsv" --sound-log "$dir/wsound.tsv" 2>"$dir/werr.txt" &
game_pid=$!
# The resident memory, sampled while it plays: the peak the kernel kept (VmHWM) at the last look.
peak_kb=0
while kill -0 "$game_pid" 2>/dev/null; do
  kb=$(awk '/^VmHWM/{print $2}' "/proc/$game_pid/status" 2>/dev/null)
  [ -n "$kb" ] && [ "$kb" -gt "$peak_kb" ] && peak_kb=$kb
  sleep 0.2
done
wait "$game_pid"
code=$?
game_pid=""
if grep -q "built without a window" "$dir/werr.txt"; then echo "skipped the window run: the binary has no window"; exit 0; fi
[ "$code" -eq 0 ] || { echo "window: exit $code"; tail -n 5 "$dir/werr.txt"; exit 1; }
check window "$dir/wlog.tsv" "$dir/werr.txt" "$dir/wsound.tsv" || exit 1
# Every picture a scene shows was loaded with the scene, before its first frame.
if grep "late picture" "$dir/werr.txt"; then echo "window: pictures were drawn before their scene loaded them"; exit 1; fi
# The memory budget of a window run at 1280x720 (the sanitizers' shadow memory is not the game's).
budget_mb=${WINDOW_RSS_BUDGET_MB:-90}
if ldd "$bin" 2>/dev/null | grep -q libasan; then
  echo "window: peak resident $((peak_kb / 1024)) MB (no budget under the sanitizers)"
elif [ "$((peak_kb / 1024))" -gt "$budget_mb" ]; then
  echo "window: peak resident $((peak_kb / 1024)) MB, over the budget of $budget_mb MB"; exit 1
else
  echo "window: peak resident $((peak_kb / 1024)) MB, within $budget_mb MB"
fi
echo "ok: window, the whole game in $(tail -n 1 "$dir/wlog.tsv" | cut -f1) s of game time"
