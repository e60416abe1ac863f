#!/usr/bin/env bash
# The real binary, headless, ads off: through the splash and into the menu not
# one ad line is written (no app-open lines, no facade requests).
set -euo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --ads off --quit-after 8 --data-dir "$dir/data" --log "$dir/l.tsv" 2>"$dir/err.txt"
lines=$(awk -F'\t' '$4 ~ /^ad: / || $4=="load" || $4=="show" || $4 ~ /app open ad/ || $4 ~ /^Failed to (load|present) the ad/ \
  || $4=="Recorded ad impression" || $4 ~ /^Received paid event/ {print}' "$dir/l.tsv")
if [ -n "$lines" ]; then echo "ad lines with --ads off:"; echo "$lines"; exit 1; fi
if grep -qi "error" "$dir/err.txt"; then echo "unexpected errors:"; cat "$dir/err.txt"; exit 1; fi
echo "ok: no ad line in $(wc -l <"$dir/l.tsv") log lines"
