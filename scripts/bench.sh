#!/usr/bin/env bash
# Runs the benchmarks found under bench/ (each bench/*/run.sh) and prints their figures.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ZELVO_BUILD_DIR="${ZELVO_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh" && bash "$root/scripts/build.sh" || exit 1
for b in "$root"/bench/*/run.sh; do
  [[ -f "$b" ]] || continue
  echo "== $(basename "$(dirname "$b")")"
  bash "$b"
done
