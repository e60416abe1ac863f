#!/usr/bin/env bash
# A data folder the game cannot write: the real binary runs on settings kept
# in memory, with one error line; the switches still work for the run and the
# default switches apply.
#   settings_unwritable.sh PATH_TO_GAME
set -euo pipefail
bin=${1:?usage: settings_unwritable.sh PATH_TO_GAME}
dir=$(mktemp -d /tmp/settings_unwritable.XXXXXX)
trap 'chmod -R u+w "$dir" 2>/dev/null; rm -rf "$dir"' EXIT
fail() { echo "settings_unwritable: $*"; exit 1; }
errors() { awk -F'\t' '$3 == "error"' "$1"; }
texts() { awk -F'\t' -v s="$2" '$2 == s && $3 == "info" {printf "%s ", $4}' "$1"; }

# The sound switch pressed twice on the menu's panel (screen px of a 1920x1080 window).
cat >"$dir/twice.rec" <<'EOF'
little-surgeon-recording 1
seed 1
fixed-dt 0.016666666666666666
scene MainMenu
ads off
screen 1920 1080
events
30 down 130 120
31 up 130 120
45 down 770 490
46 up 770 490
60 down 770 490
61 up 770 490
end 80
EOF

check() {  # check NAME DATA_DIR
  local name=$1 data=$2
  "$bin" --headless --replay "$dir/twice.rec" --data-dir "$data" --log "$dir/$name.tsv" 2>"$dir/$name.err" ||
    fail "$name: exited with $?: $(cat "$dir/$name.err")"
  [ "$(errors "$dir/$name.tsv" | wc -l)" -eq 1 ] || fail "$name: expected one error line, got: $(errors "$dir/$name.tsv")"
  errors "$dir/$name.tsv" | grep -q "in memory" || fail "$name: the error line does not say so: $(errors "$dir/$name.tsv")"
  # Wake: "1" "2"; the presses write the value they read: 0 (on), then 1 (the press before went to memory).
  [ "$(texts "$dir/$name.tsv" MainMenu)" = "1 2 0 1 " ] || fail "$name: log lines: $(texts "$dir/$name.tsv" MainMenu)"
}

# A folder that cannot be made: its parent is a plain file.
printf 'not a folder\n' >"$dir/file"
check under-a-file "$dir/file/data"
[ -f "$dir/file" ] || fail "the plain file was touched"

# A folder without write permission (root may write anyway, so only for others).
if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$dir/locked"
  chmod a-w "$dir/locked"
  check read-only "$dir/locked"
  [ ! -e "$dir/locked/settings.sqlite3" ] || fail "read-only: a file was made in a read-only folder"
else
  echo "settings_unwritable: running as root, the read-only folder case is left out"
fi
echo "settings_unwritable: ok"
