#!/usr/bin/env bash
# Application start-up figures: gzip size of the start script and its preloaded companions, and the
# time from navigation to the first paint of the splash in headless Chromium (served by the asset server).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ZELVO_BUILD_DIR="${ZELVO_BUILD_DIR:-$here/../../build}"
node "$here/startup.mjs" "$@"
