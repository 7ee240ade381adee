#!/usr/bin/env bash
# Builds everything: the engine library's WebAssembly module, the application bundle, then the native
# programs (the host compiles the bundle into its asset store). Incremental: reruns are cheap.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZELVO_BUILD_DIR:-$root/build}"
type="${ZELVO_BUILD_TYPE:-RelWithDebInfo}"
# A release build must be told its backend origin (the app's build checks the value itself); stop before
# the long native steps rather than after them.
if [[ "${ZELVO_RELEASE:-0}" == 1 && -z "${VITE_ZELVO_API_BASE:-}" ]]; then
  echo "release build refused: set VITE_ZELVO_API_BASE to the backend origin (for example https://api.example.jp)" >&2
  exit 1
fi
mkdir -p "$build"
# The native release switch: the host then refuses a development signing key and plain http updates.
release_switch=OFF
[[ "${ZELVO_RELEASE:-0}" == 1 ]] && release_switch=ON
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DZELVO_RELEASE="$release_switch" >/dev/null
elif ! grep -qx "ZELVO_RELEASE:BOOL=$release_switch" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DZELVO_RELEASE="$release_switch" >/dev/null
fi
jobs="${ZELVO_JOBS:-$(nproc)}"
# 1. engines to WebAssembly (the bundle ships the module)
# (the target list is read whole first: grep -q closing the pipe early would fail it under pipefail)
targets=$(cmake --build "$build" --target help 2>/dev/null || true)
if grep -q '^zelvo_core_wasm:' <<<"$targets"; then
  cmake --build "$build" --target zelvo_core_wasm -j "$jobs"
fi
# 2. the application bundle
(cd "$root" && ZELVO_BUNDLE_OUT="$build/bundle" ZELVO_WASM_DIR="$build/wasm" npx vite build --logLevel warn)
# 3. native programs
cmake --build "$build" -j "$jobs"
