#!/usr/bin/env bash
# Builds one of the server's fuzz targets with clang-16 and runs it briefly:
#   run.sh SOURCE_ROOT BUILD_DIR [TARGET [CORE_SOURCES_FILE]]
# TARGET defaults to request_parser_fuzz; route_body_fuzz also needs the engine's source list.
set -euo pipefail
src="$1/server/fuzz"
build="$2"
target="${3:-request_parser_fuzz}"
core_sources="${4:-}"
seconds="${ZELVO_FUZZ_SECONDS:-20}"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "${launcher[@]}" ${core_sources:+-DZELVO_CORE_SOURCES_FILE="$core_sources"} >/dev/null
cmake --build "$build" --target "$target" -j 2 >/dev/null
corpus="$build/corpus-$target"
mkdir -p "$corpus"
seeds="$src/corpus"
[ "$target" = request_parser_fuzz ] || seeds="$src/corpus-${target%_fuzz}"
cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
"$build/$target" -max_total_time="$seconds" -max_len=8192 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
  "$corpus" 2>&1 | tail -n 12
