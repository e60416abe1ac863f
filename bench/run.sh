#!/usr/bin/env bash
# Runs every benchmark program of a build folder and prints its figures.
set -uo pipefail
build=${1:-build-bench}
status=0
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2 || status=1
done
echo "== window figures"
bash "$(dirname "$0")/window_figures.sh" "${LS_BINARY:-$build/app/little-surgeon}" || status=1
exit $status
