#!/usr/bin/env bash
# Builds the request-parser fuzz target with clang-16 and runs it briefly: run.sh SOURCE_ROOT BUILD_DIR
set -euo pipefail
src="$1/server/fuzz"
build="$2"
seconds="${ZELVO_FUZZ_SECONDS:-20}"
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 2 >/dev/null
corpus="$build/corpus"
mkdir -p "$corpus"
cp -n "$src"/corpus/* "$corpus"/ 2>/dev/null || true
"$build/request_parser_fuzz" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
