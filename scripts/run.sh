#!/usr/bin/env bash
# Runs the program: installs what is missing, builds, starts the local backend on its embedded database,
# and opens the desktop window. The backend stops when the window closes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZELVO_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Zelvo needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty)." >&2
  echo "Run it from a desktop session, or under a virtual display:  xvfb-run -a ./zelvo run" >&2
  exit 1
fi
server_pid=""
cleanup() { [[ -n "$server_pid" ]] && kill "$server_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [[ -x "$build/bin/zelvo-server" ]]; then
  port="${ZELVO_SERVER_PORT:-8787}"
  log="${XDG_STATE_HOME:-$HOME/.local/state}/zelvo"; mkdir -p "$log"
  # A new local backend starts with sample listings, so the jobs tab is not empty on first start.
  ZELVO_SEED_LISTINGS="${ZELVO_SEED_LISTINGS:-1}" "$build/bin/zelvo-server" --listen "127.0.0.1:$port" >>"$log/server.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 50); do grep -q "listening on" "$log/server.log" 2>/dev/null && break; sleep 0.1; done
fi
"$build/bin/zelvo" "$@"
