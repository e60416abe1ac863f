#!/usr/bin/env bash
# Settings that cannot be kept: a read-only settings folder (empty, or holding
# a file) and a full disk (full from the start, or filling up while the game
# runs). Each case ends with exactly one error line, and the game keeps
# running on settings in memory: every switch press still flips the switch.
# Running as root, the read-only cases run the game as "nobody" (root writes
# through permission bits) and the disk is a small tmpfs; without those
# rights (or with STORE_FAULTS_DISK=limit) the disk cases use a file size limit
# instead, under which writes fail the same way.
set -uo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/lib/toggle_replay.bash"
work=$(mktemp -d)
mnt=$work/disk
cleanup() { mountpoint -q "$mnt" 2>/dev/null && umount "$mnt"; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
chmod 755 "$work"
mkdir -p "$work/out" "$mnt" && chmod 777 "$work/out"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
presses=200
write_toggle_replay "$work/short.rec" "$presses"
write_toggle_replay "$work/long.rec" 8000
chmod 644 "$work"/*.rec

as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
tmpfs=0
if [ "${STORE_FAULTS_DISK:-}" != limit ] && [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=1m tmpfs "$mnt" 2>/dev/null; then
  tmpfs=1
  umount "$mnt"
fi

status=0
fail() { echo "FAIL ($case): $*"; status=1; }

# The presses' logged old values (after the switches' start-up lines).
presses_of() { awk -F'\t' 'NF == 4 && $1 + 0 >= 0.5 && $3 == "info" && ($4 == "0" || $4 == "1") { print $4 }' "$1"; }

# One error line naming WHAT, every press logged, and each press flipping its switch.
check_run() {  # log exit-code want-presses what [first-sound]
  local log=$1 code=$2 want=$3 what=$4 first=${5:-0}
  [ "$code" -eq 0 ] || fail "exit code $code"
  local errors
  errors=$(awk -F'\t' '$3 == "error"' "$log" | cut -f4-)
  [ "$(printf '%s' "$errors" | grep -c .)" -eq 1 ] || fail "want one error line, got: ${errors:-none}"
  case "$errors" in *"$what"*) ;; *) fail "the error line does not say '$what': $errors" ;; esac
  mapfile -t was < <(presses_of "$log")
  [ "${#was[@]}" -eq "$want" ] || fail "${#was[@]} presses logged, want $want"
  local v=$first m=0 i
  for ((i = 0; i < ${#was[@]}; i++)); do
    if (( i % 2 == 0 )); then [ "${was[i]}" = "$v" ] || { fail "press $((i + 1)): sound was ${was[i]}, want $v"; break; }; v=$((1 - v))
    else [ "${was[i]}" = "$m" ] || { fail "press $((i + 1)): music was ${was[i]}, want $m"; break; }; m=$((1 - m)); fi
  done
  echo "$case: ${errors}"
}

# A: an empty folder the game may not write in.
case="read-only empty folder"
mkdir "$work/ro-empty" && chmod 555 "$work/ro-empty"
"${as_user[@]}" "$bin" --headless --replay "$work/short.rec" --data-dir "$work/ro-empty" --log "$work/out/a.tsv" 2>/dev/null
check_run "$work/out/a.tsv" $? "$presses" "cannot be"

# B: a folder and file made read-only after the sound was switched off: the file's values still count.
case="read-only folder with a file"
write_toggle_replay "$work/one.rec" 1
"$bin" --headless --replay "$work/one.rec" --data-dir "$work/ro-file" --log /dev/null 2>/dev/null
chmod 444 "$work/ro-file/settings.sqlite3" && chmod 555 "$work/ro-file"
"${as_user[@]}" "$bin" --headless --replay "$work/short.rec" --data-dir "$work/ro-file" --log "$work/out/b.tsv" 2>/dev/null
check_run "$work/out/b.tsv" $? "$presses" "cannot be written" 1

# C: the disk is full from the start.
case="full disk at start"
if [ "$tmpfs" -eq 1 ]; then
  mount -t tmpfs -o size=64k tmpfs "$mnt" && mkdir "$mnt/data"
  dd if=/dev/zero of="$mnt/filler" bs=1k 2>/dev/null
  "$bin" --headless --replay "$work/short.rec" --data-dir "$mnt/data" --log "$work/out/c.tsv" 2>/dev/null
  code=$?
  umount "$mnt"
else
  # The log goes through a pipe: the size limit stops files, not pipes.
  (trap '' XFSZ; ulimit -f 0; exec "$bin" --headless --replay "$work/short.rec" --data-dir "$work/full-c" \
     --log /dev/stdout 2>/dev/null) | cat >"$work/out/c.tsv"
  code=${PIPESTATUS[0]}
fi
check_run "$work/out/c.tsv" "$code" "$presses" "settings are kept in memory"

# D: the disk fills up while the switches are being pressed. The log goes
# through a pipe the script stops reading, so the game waits inside a press
# while the disk is filled; then the pipe is drained and the game carries on.
case="disk filling up mid-run"
fifo=$work/log.fifo
mkfifo "$fifo"
if [ "$tmpfs" -eq 1 ]; then
  mount -t tmpfs -o size=1m tmpfs "$mnt"
  dir=$mnt/data
  "$bin" --headless --replay "$work/long.rec" --data-dir "$dir" --log "$fifo" 2>/dev/null &
else
  dir=$work/full-d
  (trap '' XFSZ; exec "$bin" --headless --replay "$work/long.rec" --data-dir "$dir" --log "$fifo" 2>/dev/null) &
fi
pid=$!
exec 3<"$fifo"
for ((i = 0; i < 200; i++)); do
  case "$(cat "/proc/$pid/wchan" 2>/dev/null)" in *pipe*) break ;; esac
  sleep 0.05
done
if [ "$tmpfs" -eq 1 ]; then
  dd if=/dev/zero of="$mnt/filler" bs=1k 2>/dev/null
else
  prlimit --pid "$pid" --fsize=0
fi
cat <&3 >"$work/out/d.tsv"
exec 3<&-
wait "$pid"
code=$?
mountpoint -q "$mnt" && umount "$mnt"
check_run "$work/out/d.tsv" "$code" 8000 "cannot be written"
before=$(awk -F'\t' '$3 == "error" { exit } NF == 4 && $1 + 0 >= 0.5 && ($4 == "0" || $4 == "1") { n++ } END { print n + 0 }' "$work/out/d.tsv")
(( before > 0 && before < 8000 )) || fail "the disk did not fill mid-run ($before presses before the error)"
echo "$case: the error came after $before of 8000 presses"

echo "store faults: read-only as ${as_user[*]:-this user}; disk: $([ "$tmpfs" -eq 1 ] && echo "a full tmpfs" || echo "a file size limit")"
[ "$status" -eq 0 ] && echo ok
exit "$status"
