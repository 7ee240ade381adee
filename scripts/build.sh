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
# 4. the Windows edition, cross-built with mingw-w64 in a directory of its own: zelvo.exe, its unit tests as
#    Windows executables and the installer zelvo-<version>-setup.exe. It takes the native build's backend
#    origin, update server and public key; ZELVO_WINDOWS=0 skips it.
if [[ "${ZELVO_WINDOWS:-1}" != 0 ]]; then
  win_build="${ZELVO_WINDOWS_BUILD_DIR:-$build/windows}"
  cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
  win_settings=(-DZELVO_RELEASE="$release_switch" -DZELVO_BACKEND_ORIGIN="$(cached ZELVO_BACKEND_ORIGIN)"
                -DZELVO_UPDATER_SERVER="$(cached ZELVO_UPDATER_SERVER)" -DZELVO_UPDATER_PUBKEY="$(cached ZELVO_UPDATER_PUBKEY)"
                -DZELVO_UPDATER_ALLOW_LOOPBACK_HTTP="$(cached ZELVO_UPDATER_ALLOW_LOOPBACK_HTTP)")
  if [[ ! -f "$win_build/CMakeCache.txt" ]]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$root/host/windows" -B "$win_build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DZELVO_NATIVE_BUILD_DIR="$build" \
      "${launcher[@]}" "${win_settings[@]}" >/dev/null
  else
    cmake -S "$root/host/windows" -B "$win_build" "${win_settings[@]}" >/dev/null
  fi
  cmake --build "$win_build" -j "$jobs"
fi
