#!/usr/bin/env bash
# A reward that arrives after its lock is gone still unlocks the mode: on the
# selection screen the player presses the hand's card (the screen leaves 1 s
# later), pages on twice to the locked appendix card and presses its lock, all
# within 1 s. The 5 s video plays on over the loading screen; its reward must
# leave "Mode2" = 5 in the settings file. Taps are at the screen's layout:
# the card at canvas (0, -50), the next arrow at (600, -50).
#   reward_after_leaving.sh PATH_TO_GAME
set -euo pipefail
bin=${1:?usage: reward_after_leaving.sh PATH_TO_GAME}
dir=$(mktemp -d /tmp/reward_after_leaving.XXXXXX)
trap 'rm -rf "$dir"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
fail() { echo "reward_after_leaving: $*"; exit 1; }
tap() { printf '%d down %d %d\n%d up %d %d\n' "$1" "$2" "$3" "$(($1 + 1))" "$2" "$3"; }
{
  printf 'little-surgeon-recording 1\nseed 1\nfixed-dt 0.016666666666666666\nscene SelectionScene\nads demo\n'
  printf 'screen 1920 1080\nevents\n'
  tap 30 960 590   # the hand's card: the screen leaves at 1.5 s
  tap 36 1560 590  # next
  tap 42 1560 590  # next: the appendix card, locked
  tap 48 960 590   # its lock: the video starts
  printf 'end 600\n'
} >"$dir/reward.rec"
"$bin" --headless --replay "$dir/reward.rec" --data-dir "$dir/data" --log "$dir/log.tsv" 2>"$dir/err.txt" ||
  fail "exited with $?: $(cat "$dir/err.txt")"
grep -q 'ad: rewarded video shown' "$dir/log.tsv" || fail "the video was not shown: $(cat "$dir/log.tsv")"
awk -F'\t' '$2 == "LoadingScene"' "$dir/log.tsv" | grep -q . || fail "the selection screen was not left"
[ "$(sqlite3 "$dir/data/settings.sqlite3" "SELECT value FROM settings WHERE key = 'Mode2'")" = 5 ] ||
  fail "\"Mode2\" is not 5 in the file"
echo "reward_after_leaving: ok"
