#!/usr/bin/env bash
# Host benchmarks: asset lookup and serving (Google Benchmark), then cold start to first paint of the
# host against a bare WebKitGTK window (needs a display; a private Xvfb is started when none is set).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
export ZELVO_BUILD_DIR="${ZELVO_BUILD_DIR:-$root/build}"
bin="$ZELVO_BUILD_DIR/bin"

"$bin/zelvo-host-bench" --benchmark_counters_tabular=true

xvfb_pid=""
if [[ -z "${DISPLAY:-}" ]]; then
  fifo="$(mktemp -u)"; mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  xvfb_pid=$!
  export DISPLAY=":$(head -n1 "$fifo")"
  rm -f "$fifo"
fi
node "$root/bench/host/first_paint.mjs"
rc=$?
[[ -n "$xvfb_pid" ]] && kill "$xvfb_pid"
exit $rc
