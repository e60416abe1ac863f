#!/usr/bin/env bash
# Builds the browser site (make web) and runs its checks in Debian's chromium,
# or (--bench) its figures. Without the web toolchain (emcc, node, npm,
# chromium) it says what is missing and skips: scripts/install-deps installs it.
#   tests/web/run.sh [--bench] WEB_BUILD NATIVE_BUILD
set -euo pipefail
mode=checks
if [ "${1:-}" = "--bench" ]; then mode=bench; shift; fi
web_build=${1:-build-web}
native_build=${2:-build}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cd "$root"

missing=()
for tool in emcc node npm; do command -v "$tool" >/dev/null 2>&1 || missing+=("$tool"); done
if ! command -v chromium >/dev/null 2>&1 && ! command -v chromium-browser >/dev/null 2>&1 && [ -z "${CHROMIUM:-}" ]; then
  missing+=(chromium)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "web $mode SKIPPED: ${missing[*]} not installed (scripts/install-deps installs the web toolchain)"
  exit 0
fi

start=$(date +%s)
make --no-print-directory web WEB_BUILD="$web_build" JOBS="${JOBS:-$(nproc)}"
echo "web: site built in $(( $(date +%s) - start )) s"
# playwright-core at the version of the lockfile; it brings no browser of its own.
(cd "$here" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
if [ "$mode" = bench ]; then
  exec node "$here/bench.mjs" "$web_build/site" "$native_build/app/little-surgeon"
fi
exec node "$here/browser-checks.mjs" "$web_build/site" "$web_build/web-shots"
