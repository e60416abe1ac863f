#!/usr/bin/env bash
# Fuzzes the recording reader with libFuzzer (clang, with AddressSanitizer
# and UndefinedBehaviorSanitizer) for FUZZ_SECONDS (default 30), starting from
# the seed files in fuzz/corpus. The target checks that whatever parses reads
# back the same after being written out, and that refusals are one printable
# line on a line of the input. New inputs stay in a temporary folder.
#   longer: FUZZ_SECONDS=600 bash tests/scripts/fuzz_replay.sh
#   keep a crash: it is written to FUZZ_ARTIFACTS (default: the temporary folder, printed)
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${FUZZ_SECONDS:-30}
cxx=${FUZZ_CXX:-clang++}
work=$(mktemp -d)
artifacts=${FUZZ_ARTIFACTS:-$work/artifacts}
mkdir -p "$artifacts"
# The temporary folder goes unless it holds what the fuzzer found.
trap 'if [ "$artifacts" != "$work/artifacts" ] || [ -z "$(ls -A "$artifacts")" ]; then rm -rf "$work"; fi' EXIT

if ! command -v "$cxx" >/dev/null; then
  echo "SKIP: $cxx is not installed (scripts/install-deps installs clang)"
  exit 0
fi
if ! "$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I "$root" \
     "$root/fuzz/replay_parser_fuzz.cpp" "$root/game/replay/RecordingFile.cpp" "$root/engine/core/NumberText.cpp" -o "$work/fuzz" 2>"$work/build.log"; then
  if grep -q -- '-lclang_rt.fuzzer\|libclang_rt.fuzzer\|cannot find.*fuzzer' "$work/build.log"; then
    echo "SKIP: $cxx has no libFuzzer runtime (libclang-rt-14-dev)"
    exit 0
  fi
  cat "$work/build.log"
  exit 1
fi
mkdir -p "$work/corpus"
cp "$root"/fuzz/corpus/* "$work/corpus/"
"$work/fuzz" -max_total_time="$seconds" -dict="$root/fuzz/recording.dict" -max_len=4096 -timeout=10 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 "$work/corpus" >"$work/fuzz.log" 2>&1
code=$?
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)' "$work/fuzz.log"
if [ "$code" -ne 0 ]; then
  grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$work/fuzz.log" | head -20
  echo "the fuzzer found a problem; inputs kept in $artifacts"
  exit 1
fi
echo "fuzz: ${seconds} s, corpus grew to $(ls "$work/corpus" | wc -l) inputs"
echo ok
