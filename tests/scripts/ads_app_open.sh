#!/usr/bin/env bash
# The real binary, headless, demo ads: the app-open manager loads at start, has
# its ad half a second later, and the splash shows it at 85 % of its bar (4.25 s).
set -euo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --ads demo --quit-after 6 --data-dir "$dir/data" --log "$dir/l.tsv" 2>"$dir/err.txt"
want=("load" "App open ad loaded" "show" "Displayed app open ad")
got=$(awk -F'\t' '$4=="load" || $4=="App open ad loaded" || $4=="show" || $4=="Displayed app open ad" {print $4}' "$dir/l.tsv")
expected=$(printf '%s\n' "${want[@]}")
if [ "$got" != "$expected" ]; then
  echo "app-open lines out of order or missing:"; echo "$got"; echo "--- log:"; cat "$dir/l.tsv"; exit 1
fi
at() { awk -F'\t' -v t="$1" '$4==t {print $1; exit}' "$dir/l.tsv"; }
load=$(at "load"); loaded=$(at "App open ad loaded"); show=$(at "show"); shown=$(at "Displayed app open ad")
awk -v a="$load" -v b="$loaded" 'BEGIN { d = b - a; if (d < 0.483 || d > 0.517) { printf "loaded %.3f s after load\n", d; exit 1 } }'
awk -v s="$show" 'BEGIN { if (s < 4.233 || s > 4.267) { printf "show at %.3f s, not 4.25 s\n", s; exit 1 } }'
[ "$show" = "$shown" ] || { echo "shown at $shown, asked at $show"; exit 1; }
if grep -qi "error" "$dir/err.txt"; then echo "unexpected errors:"; cat "$dir/err.txt"; exit 1; fi
echo "ok: load $load, loaded $loaded, show $show, displayed $shown"
