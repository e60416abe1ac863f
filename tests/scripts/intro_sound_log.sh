#!/usr/bin/env bash
# The real binary, headless: the doctor speaks 2.0 s after the scene's first arrival sound.
set -euo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --scene HandScene --quit-after 10 --data-dir "$dir/data" --sound-log "$dir/s.tsv" 2>"$dir/err.txt"
come=$(awk -F'\t' '$4=="oneshot" && $5=="ThingComeSound" {print $1; exit}' "$dir/s.tsv")
doc=$(awk -F'\t' '$4=="oneshot" && $5=="DoctorSound1" {print $1; exit}' "$dir/s.tsv")
[ -n "$come" ] && [ -n "$doc" ] || { echo "missing sounds in the sound log"; cat "$dir/s.tsv"; exit 1; }
awk -v a="$come" -v b="$doc" 'BEGIN { d = b - a; if (d < 1.983 || d > 2.017) { printf "DoctorSound1 %.3f s after ThingComeSound\n", d; exit 1 } }'
if grep -q "error" "$dir/err.txt"; then echo "unexpected errors:"; cat "$dir/err.txt"; exit 1; fi
echo "ok: DoctorSound1 at $doc, first ThingComeSound at $come"
