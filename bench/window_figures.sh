#!/usr/bin/env bash
# The window build's weight, measured on a private Xvfb: resident memory 5 s
# into a run (the splash) and the peak over a whole `--autoplay all` (at three
# times the speed of play), at 1280x720 and 1920x1080 (fullscreen); time to
# the first frame (window and headless); CPU seconds over 10 s at the main menu
# (ads off) and over 10 s of the hand operation in play; the slowest frame of
# the autoplay run and what it did. When gcompris-qt and tuxpaint are
# installed (LS_BENCH_PEERS=install lets this script install them), their
# resident memory at 5 s and CPU over 10 s at their first screen are measured
# in the same run, alternating, and printed beside the game's as ratios.
#   window_figures.sh PATH_TO_GAME
set -uo pipefail
bin=${1:?usage: window_figures.sh PATH_TO_GAME}
PATH=$PATH:/usr/games  # where Debian puts gcompris-qt
for tool in Xvfb xdpyinfo xdotool; do
  command -v "$tool" >/dev/null || { echo "window figures: skipped, $tool is missing"; exit 0; }
done
source "$(dirname "$0")/../tests/scripts/lib/xvfb.bash"
work=$(mktemp -d /tmp/window_figures.XXXXXX)
xvfb_pid="" pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

if [ "${LS_BENCH_PEERS:-}" = install ]; then
  bash "$(dirname "$0")/../scripts/install-deps" --bench-peers >/dev/null 2>&1 || echo "window figures: could not install the peers"
fi

cpu_ticks() { awk '{print $14 + $15 + $16 + $17}' "/proc/$1/stat" 2>/dev/null || echo 0; }
rss_kb() { awk '/^VmRSS/{print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
hwm_kb() { awk '/^VmHWM/{print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
hz=$(getconf CLK_TCK)
mb() { echo $(( $1 / 1024 )); }
# stop: ends the process started last (some peers ignore a plain kill).
stop() {
  kill "$pid" 2>/dev/null
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

# sample CMD...: sets rss5 (kB at 5 s) and cpu10 (CPU seconds from 5 s to 15 s), then ends the process.
sample() {
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$@" >"$work/out.txt" 2>&1 &
  pid=$!
  sleep 5
  rss5=$(rss_kb "$pid")
  local c0 c1
  c0=$(cpu_ticks "$pid")
  sleep 10
  c1=$(cpu_ticks "$pid")
  cpu10=$(awk -v a="$c0" -v b="$c1" -v hz="$hz" 'BEGIN{printf "%.2f", (b - a) / hz}')
  stop
}

# first_window CMD...: seconds from start until a window of the process is visible.
first_window() {
  local start end
  start=$(date +%s.%N)
  DISPLAY=$display SDL_AUDIODRIVER=dummy "$@" >/dev/null 2>&1 &
  pid=$!
  # xdotool's own --sync waits half a second between looks: look every 20 ms instead.
  for _ in $(seq 1500); do
    DISPLAY=$display xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1 && break
    sleep 0.02
  done
  end=$(date +%s.%N)
  stop
  awk -v a="$start" -v b="$end" 'BEGIN{printf "%.0f", (b - a) * 1000}'
}

# autoplay_peak: peak kB over the whole route in the window; the frame figures in $work/frames.txt.
autoplay_peak() {
  DISPLAY=$display SDL_AUDIODRIVER=dummy LITTLE_SURGEON_FRAME_STATS=$work/frames.txt "$bin" --autoplay all \
    --time-scale 3 --data-dir "$work/auto" "$@" >"$work/auto.txt" 2>&1 &
  pid=$!
  local peak=0 kb
  while kill -0 "$pid" 2>/dev/null; do
    kb=$(hwm_kb "$pid")
    [ -n "$kb" ] && [ "$kb" -gt "$peak" ] && peak=$kb
    sleep 0.2
  done
  wait "$pid" 2>/dev/null
  pid=""
  echo "$peak"
}

for size in 1280x720 1920x1080; do
  start_xvfb 150 190 "$work/xvfb.log" || exit 1
  # start_xvfb makes a 1280x720 screen; the larger one is a screen of its own.
  if [ "$size" != 1280x720 ]; then
    kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  fi
  full=""; [ "$size" != 1280x720 ] && full=--fullscreen
  sample "$bin" $full --data-dir "$work/d1"
  echo "window $size: resident at 5 s (splash) $(mb "$rss5") MB"
  peak=$(autoplay_peak $full)
  echo "window $size: peak resident over --autoplay all $(mb "$peak") MB; frames: $(cat "$work/frames.txt" 2>/dev/null)"
  if [ "$size" = 1280x720 ]; then
    # The game's own figure: from the kernel's start time of the process to its first frame shown.
    DISPLAY=$display SDL_AUDIODRIVER=dummy LITTLE_SURGEON_FRAME_STATS=$work/first.txt "$bin" --quit-after 0 \
      --data-dir "$work/d2" >/dev/null 2>&1
    ms=$(awk '{print $2}' "$work/first.txt")
    echo "window 1280x720: first visible frame after $ms ms (its window appeared after $(first_window "$bin" --data-dir "$work/d2") ms)"
    start=$(date +%s.%N)
    "$bin" --headless --quit-after 0 --data-dir "$work/d3" >/dev/null 2>&1
    echo "headless: first rendered frame (process start to exit after it) $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN{printf "%.0f", (b - a) * 1000}') ms"
    "$bin" --headless --autoplay all --data-dir "$work/d4" >/dev/null 2>&1 &
    pid=$!; hpeak=0
    while kill -0 "$pid" 2>/dev/null; do kb=$(hwm_kb "$pid"); [ -n "$kb" ] && [ "$kb" -gt "$hpeak" ] && hpeak=$kb; sleep 0.05; done
    wait "$pid" 2>/dev/null; pid=""
    echo "headless: peak resident over --autoplay all $(mb "$hpeak") MB"
    sample "$bin" --scene MainMenu --ads off --data-dir "$work/d5"
    menu_cpu=$cpu10 menu_rss=$rss5
    echo "window 1280x720: CPU over 10 s at the main menu $menu_cpu s"
    sample "$bin" --autoplay hand --data-dir "$work/d6"
    echo "window 1280x720: CPU over 10 s of the hand operation in play $cpu10 s (resident $(mb "$rss5") MB)"
    game_rss=$menu_rss game_ms=$ms
    for peer in gcompris-qt tuxpaint; do
      command -v "$peer" >/dev/null || { echo "$peer: not installed (LS_BENCH_PEERS=install installs it)"; continue; }
      args=(); [ "$peer" = tuxpaint ] && args=(--windowed --nosound)
      pms=$(first_window "$peer" "${args[@]}")
      sample "$peer" "${args[@]}"
      sample "$bin" --scene MainMenu --ads off --data-dir "$work/d7"  # alternating: the game again, same conditions
      game_cpu=$cpu10
      sample "$peer" "${args[@]}"
      awk -v n="$peer" -v pr="$rss5" -v pc="$cpu10" -v pm="$pms" -v gr="$game_rss" -v gc="$game_cpu" -v gm="$game_ms" 'BEGIN{
        printf "%s: resident at 5 s %d MB (game at its menu/%s %.2f), CPU over 10 s at its first screen %.2f s (game/%s %.1f), first window %d ms (game/%s %.2f)\n",
          n, pr / 1024, n, gr / pr, pc, n, (pc > 0 ? gc / pc : 0), pm, n, (pm > 0 ? gm / pm : 0) }'
    done
  fi
  kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""
done
