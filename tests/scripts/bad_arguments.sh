#!/usr/bin/env bash
# Bad arguments: one line naming the argument, the usage, exit code 2.
set -uo pipefail
bin=$1
check() {
  local want=$1; shift
  out=$("$bin" "$@" 2>&1); code=$?
  [ "$code" -eq 2 ] || { echo "exit $code for: $*"; exit 1; }
  first=$(printf '%s\n' "$out" | head -n1)
  case "$first" in *"$want"*) ;; *) echo "first line '$first' does not name $want"; exit 1 ;; esac
  printf '%s\n' "$out" | grep -q '^usage:' || { echo "no usage for: $*"; exit 1; }
}
check "--frobnicate" --frobnicate
check "--fixed-dt" --headless --fixed-dt zero
check "--seed" --seed -3
check "--autoplay" --autoplay knee
check "--screenshot" --screenshot soon.png
check "--quit-after" --quit-after
check "scene" --headless --scene NoSuchScene --quit-after 1
"$bin" --version | grep -q '^little-surgeon ' || { echo "no version"; exit 1; }
"$bin" --help | grep -q '^usage:' || { echo "no help"; exit 1; }
echo ok
