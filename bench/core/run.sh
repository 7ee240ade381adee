#!/usr/bin/env bash
# Engine benchmarks: native (Google Benchmark) and the WebAssembly module in Node and headless Chromium.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${ZELVO_BUILD_DIR:-$root/build}"
listings="$build/bench-listings.json"
node "$root/bench/core/listings.mjs" "$listings" 2500
echo "-- native"
ZELVO_BENCH_LISTINGS="$listings" "$build/bin/zelvo_core_bench" --benchmark_min_time=1
echo "-- webassembly"
if [[ -f "$build/wasm-build/zelvo-core-unopt" ]]; then
  echo "module size before wasm-opt: $(stat -c %s "$build/wasm-build/zelvo-core-unopt") bytes"
fi
ZELVO_BUILD_DIR="$build" node "$root/bench/core/wasm_bench.mjs"
