#!/usr/bin/env bash
# The real window, end to end: opens the hand operation on a virtual display,
# clicks the intro's continue button with a real X pointer, and checks from two
# screenshots (before and after the click) that the intro panel went away.
#   window_intro.sh PATH_TO_GAME
set -uo pipefail
source "$(dirname "$0")/lib/xvfb.bash"

game=${1:?usage: window_intro.sh PATH_TO_GAME}
for tool in Xvfb xdotool compare xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "window_intro: $tool is missing (scripts/install-deps installs it)"; exit 1; }
done

work=$(mktemp -d /tmp/window_intro.XXXXXX)
xvfb_pid="" game_pid=""
cleanup() {
  # Only the processes this script started.
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A private X server on a free display number.
start_xvfb 97 140 "$work/xvfb.log" || exit 1

DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --scene HandScene --fixed-dt 0.0166667 \
  --data-dir "$work/data" --screenshot "9:$work/before.png" --screenshot "12:$work/after.png" \
  --quit-after 12.2 >"$work/game.log" 2>&1 &
game_pid=$!

# The first screenshot marks 9 s of game time; the click follows about half a second later.
for _ in $(seq 600); do
  [ -s "$work/before.png" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/before.png" ] || { echo "window_intro: no screenshot at 9 s"; cat "$work/game.log"; exit 1; }
sleep 0.5

# ContinueBtn1 ends at (-35, 7) from the intro panel's bottom-right corner holder
# (700, -380): canvas (665, -373). In a 1280x720 window a canvas px is 2/3 of a pixel.
x=${CLICK_X:-$(( 640 + 665 * 2 / 3 ))}
y=${CLICK_Y:-$(( 360 + 373 * 2 / 3 ))}
window=$(DISPLAY=$display xdotool search --name "Little Surgeon" | head -n 1)
[ -n "$window" ] || { echo "window_intro: the game window is not on $display"; exit 1; }
DISPLAY=$display xdotool mousemove --window "$window" "$x" "$y" click 1

wait "$game_pid"
rc=$?
game_pid=""
[ "$rc" -eq 0 ] || { echo "window_intro: the game exited with $rc"; cat "$work/game.log"; exit 1; }
[ -s "$work/after.png" ] || { echo "window_intro: no screenshot at 12 s"; cat "$work/game.log"; exit 1; }

# WINDOW_INTRO_KEEP=DIR keeps the two screenshots for a look.
[ -n "${WINDOW_INTRO_KEEP:-}" ] && mkdir -p "$WINDOW_INTRO_KEEP" && cp "$work/before.png" "$work/after.png" "$WINDOW_INTRO_KEEP/"

# The panel covers most of the window, so its leaving changes a large share of the pixels.
changed=$(compare -metric AE -fuzz 8% "$work/before.png" "$work/after.png" null: 2>&1 >/dev/null | cut -d' ' -f1)
changed=${changed%.*}
total=$(( 1280 * 720 ))
echo "window_intro: $changed of $total pixels changed after clicking at ($x, $y)"
if [ "${changed:-0}" -lt $(( total / 5 )) ]; then
  echo "window_intro: the intro panel is still there after the click"
  exit 1
fi
echo "window_intro: ok"
