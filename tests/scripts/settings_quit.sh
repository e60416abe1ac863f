#!/usr/bin/env bash
# Leaving the game ends the process cleanly and keeps the switches:
#  A. headless, with real pointer events (a replayed input): music off on the
#     menu's settings panel, then the exit panel's "yes" (a replay runs on to
#     its last frame whatever the game asks, so only the settings are checked);
#  B. in a window on a virtual display, with real X clicks: sound off, then
#     "yes" on the exit panel ends the game with exit code 0;
#  C. the same window: music off, then the window is closed the way a window
#     manager's close button does it (WM_DELETE_WINDOW), exit code 0.
# Each time the next launch on the same data folder comes up with the switch off.
#   settings_quit.sh PATH_TO_GAME
set -uo pipefail
source "$(dirname "$0")/lib/xvfb.bash"
bin=${1:?usage: settings_quit.sh PATH_TO_GAME}
dir=$(mktemp -d /tmp/settings_quit.XXXXXX)
xvfb_pid="" game_pid=""
cleanup() {
  # Only the processes this script started.
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "settings_quit: $*"; exit 1; }
count_sound() { awk -F'\t' -v s="$2" -v src="$3" -v a="$4" '$2 == s && $3 == src && $4 == a' "$1" | wc -l; }
count_log() { awk -F'\t' -v s="$2" -v t="$3" '$2 == s && $4 == t' "$1" | wc -l; }
next_launch() {  # next_launch DATA SOUND_LOG: the menu once more, headless
  "$bin" --headless --ads off --scene MainMenu --quit-after 0.5 --data-dir "$1" --sound-log "$2" \
    >/dev/null 2>"$dir/next.err" || fail "the next launch exited with $?: $(cat "$dir/next.err")"
}

# ---- A: headless, replayed taps.
# Screen px of a 1920x1080 window: canvas (x, y) is (x + 960, 540 - y).
cat >"$dir/leave.rec" <<'EOF'
little-surgeon-recording 1
seed 1
fixed-dt 0.016666666666666666
scene MainMenu
ads off
screen 1920 1080
events
# settings button (-830, 420), music switch (190, 50), close (430, 330)
30 down 130 120
31 up 130 120
45 down 1150 490
46 up 1150 490
60 down 1390 210
61 up 1390 210
# exit button (830, 420), then the small "leave" door (360, -170)
75 down 1790 120
76 up 1790 120
90 down 1320 710
91 up 1320 710
end 120
EOF
"$bin" --headless --replay "$dir/leave.rec" --data-dir "$dir/a" --sound-log "$dir/a1.tsv" >"$dir/a1.out" 2>&1 ||
  fail "A: exited with $?: $(cat "$dir/a1.out")"
[ "$(count_sound "$dir/a1.tsv" MainMenu AuioSource oneshot)" -eq 5 ] || fail "A: expected five clicks (settings, music, close, exit, yes)"
next_launch "$dir/a" "$dir/a2.tsv"
[ "$(count_sound "$dir/a2.tsv" MainMenu Music mute=1)" -eq 1 ] || fail "A: the music came back on after leaving"
echo "settings_quit: A ok (music stays off after \"yes\")"

# ---- B and C: the window.
DISPLAY= "$bin" --scene MainMenu --quit-after 0 --data-dir "$dir/probe" >"$dir/probe.out" 2>&1
if grep -q "built without a window" "$dir/probe.out"; then
  echo "settings_quit: B and C left out: this build has no window"
  exit 0
fi
for tool in Xvfb xdotool xdpyinfo cc; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done
cat >"$dir/close.c" <<'EOF'
/* Asks a window to close, as a window manager's close button does. */
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
  Display* d = XOpenDisplay(NULL);
  if (!d || argc < 2) return 1;
  Window w = (Window)strtoul(argv[1], NULL, 0);
  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XCloseDisplay(d);
  return 0;
}
EOF
cc -o "$dir/close" "$dir/close.c" -lX11 2>"$dir/cc.err" || fail "cannot build the close helper: $(cat "$dir/cc.err")"

start_xvfb 141 180 "$dir/xvfb.log" || fail "B: no X server"

window=""
open_window() {  # open_window NAME: the menu in a window, on data folder $dir/NAME
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$bin" --scene MainMenu --ads off --data-dir "$dir/$1" --quit-after 60 \
    --log "$dir/$1.tsv" --sound-log "$dir/$1.snd" --screenshot "1.5:$dir/$1-ready.png" >"$dir/$1.out" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(DISPLAY=$display xdotool search --name "Little Surgeon" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "$1: the game window did not open: $(cat "$dir/$1.out")"
  # The menu is taking clicks once frames run: wait for the screenshot at 1.5 s of game time.
  for _ in $(seq 200); do
    [ -s "$dir/$1-ready.png" ] && break
    sleep 0.1
  done
  [ -s "$dir/$1-ready.png" ] || fail "$1: the game did not reach 1.5 s: $(cat "$dir/$1.out")"
  snd="$dir/$1.snd"
}
# In a 1280x720 window a canvas px is 2/3 of a pixel: (x, y) is at ((x + 960) * 2/3, (540 - y) * 2/3).
click() { DISPLAY=$display xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }
clicks_heard() { awk -F'\t' '$4=="oneshot" && $5=="buttonClick"' "$snd" 2>/dev/null | wc -l; }
# A button that answers with a click sound: press until the sound is heard (a
# busy machine may lose or delay the first press), at most a few times.
press() {
  local before; before=$(clicks_heard)
  for _ in 1 2 3 4 5; do
    click "$1" "$2"
    for _ in $(seq 20); do
      [ "$(clicks_heard)" -gt "$before" ] && return 0
      sleep 0.1
    done
  done
  fail "the button at ($1, $2) did not answer"
}
switch_pressed() {  # switch_pressed NAME: the switch wrote the value it read ("0")
  for _ in $(seq 50); do
    [ "$(count_log "$dir/$1.tsv" MainMenu 0)" -ge 1 ] && return 0
    sleep 0.1
  done
  fail "$1: the switch was not pressed: $(cat "$dir/$1.tsv")"
}
ended_cleanly() {  # ended_cleanly NAME HOW
  for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "$1: the game is still running 5 s after $2"
  wait "$game_pid"
  local rc=$?
  game_pid=""
  [ "$rc" -eq 0 ] || fail "$1: $2 ended the game with $rc: $(cat "$dir/$1.out")"
}

open_window b
press 86 80     # settings button (-830, 420)
click 513 326   # sound switch (-190, 50)
switch_pressed b
press 926 140   # close (430, 330)
press 1193 80   # exit button (830, 420)
click 880 473   # the small "leave" door (360, -170)
ended_cleanly b '"yes"'
next_launch "$dir/b" "$dir/b2.tsv"
[ "$(count_sound "$dir/b2.tsv" MainMenu AuioSource volume=0)" -eq 1 ] || fail "B: the sound came back on after \"yes\""
echo "settings_quit: B ok (\"yes\" quits, sound stays off)"

open_window c
press 86 80     # settings button
click 766 326   # music switch (190, 50)
switch_pressed c
DISPLAY=$display "$dir/close" "$window" || fail "C: could not ask the window to close"
ended_cleanly c "closing the window"
next_launch "$dir/c" "$dir/c2.tsv"
[ "$(count_sound "$dir/c2.tsv" MainMenu Music mute=1)" -eq 1 ] || fail "C: the music came back on after closing"
echo "settings_quit: C ok (closing the window quits, music stays off)"
