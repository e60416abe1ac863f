#!/usr/bin/env bash
# The ▶ badge under each playable card of the selection screen starts its
# operation: in a real window on a virtual display, a real X pointer pages with
# the right arrow and clicks the badge's centre; the button sound plays once and
# the operation's scene loads.
#   window_play_badges.sh PATH_TO_GAME
set -uo pipefail
source "$(dirname "$0")/lib/xvfb.bash"

game=${1:?usage: window_play_badges.sh PATH_TO_GAME}
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "window_play_badges: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done

work=$(mktemp -d /tmp/window_play_badges.XXXXXX)
xvfb_pid="" game_pid=""
cleanup() {
  # Only the processes this script started.
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 241 280 "$work/xvfb.log" || exit 1

# In a 1280x720 window a canvas px is 2/3 of a pixel, canvas (0, 0) at (640, 360).
# The badge sits at canvas (0, -350) under the card; the right arrow at (600, -50).
badge_x=640 badge_y=$(( 360 + 350 * 2 / 3 ))
arrow_x=$(( 640 + 600 * 2 / 3 )) arrow_y=$(( 360 + 50 * 2 / 3 ))

# play PAGE SCENE: open the selection screen, page to PAGE, click its badge.
play() {
  local page=$1 scene=$2 dir="$work/$1"
  mkdir -p "$dir"
  # No ads: the lock of the appendix card has its own check.
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --scene SelectionScene --ads off --time-scale 2 \
    --data-dir "$dir/data" --log "$dir/log.tsv" --sound-log "$dir/sound.tsv" --quit-after 30 >"$dir/game.log" 2>&1 &
  game_pid=$!
  local window=""
  for _ in $(seq 100); do
    window=$(DISPLAY=$display xdotool search --name "Little Surgeon" 2>/dev/null | head -n 1)
    [ -n "$window" ] && grep -q "Counter Value" "$dir/log.tsv" 2>/dev/null && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "page $page: no game window"; cat "$dir/game.log"; return 1; }
  sleep 1
  for _ in $(seq "$page"); do
    DISPLAY=$display xdotool mousemove --window "$window" "$arrow_x" "$arrow_y" click 1
    sleep 1
  done
  DISPLAY=$display xdotool mousemove --window "$window" "$badge_x" "$badge_y" click 1
  # The operation loads about 6 s of game time (3 s here) after the press.
  for _ in $(seq 150); do
    awk -F'\t' -v s="$scene" '$2==s' "$dir/log.tsv" "$dir/sound.tsv" 2>/dev/null | grep -q . && break
    sleep 0.1
  done
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
  local presses
  presses=$(awk -F'\t' '$2=="SelectionScene" && $4=="oneshot" && $5=="BtnSound"' "$dir/sound.tsv" | wc -l)
  [ "$presses" -eq 1 ] || { echo "page $page: the button sound played $presses times, not once"; return 1; }
  awk -F'\t' -v s="$scene" '$2==s' "$dir/log.tsv" "$dir/sound.tsv" | grep -q . ||
    { echo "page $page: $scene did not load after the click at ($badge_x, $badge_y)"; return 1; }
  echo "page $page: the badge started $scene"
}

play 0 HandScene || exit 1
play 1 ArmScene || exit 1
play 2 AppendexScene || exit 1
echo "window_play_badges: ok"
