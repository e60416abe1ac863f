# Sourced by the window checks: a private X server for one script.
#   start_xvfb FIRST LAST LOG   sets $display and $xvfb_pid; on failure prints why, returns 1.
# Each script takes its own range of display numbers (ctest also runs them one at a time).
start_xvfb() {
  local first=$1 last=$2 log=$3 n
  display=""
  for n in $(seq "$first" "$last"); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "no free X display number in :$first..:$last"; return 1; }
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $display: $(cat "$log")"; return 1; }
  # The window's system libraries (X, D-Bus, GL drivers) keep a few allocations to
  # the end; leaks are checked in the headless runs, where all memory is ours.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}
