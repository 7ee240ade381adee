#!/usr/bin/env bash
# Slow-query isolation: GET /api/content latency (wrk, p50/p99) alone and while clients keep a slow storage
# call running (GET /api/debug/slow-query, which holds a database connection for --debug-slow-query-ms),
# then requests per second on the JSON routes (/api/content, /api/auth/me, /api/jobs) without slow queries.
# Usage: bench/server/slow-query.sh   (ZELVO_BUILD_DIR picks the build, ZELVO_SERVER a binary directly;
# ZELVO_BENCH_SECONDS, ZELVO_SLOW_MS and ZELVO_SLOW_CLIENTS change the run)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
server="${ZELVO_SERVER:-${ZELVO_BUILD_DIR:-$root/build}/bin/zelvo-server}"
duration="${ZELVO_BENCH_SECONDS:-10}"
slowMs="${ZELVO_SLOW_MS:-200}"
slowClients="${ZELVO_SLOW_CLIENTS:-4}"
[[ -x "$server" ]] || { echo "build zelvo-server first ($server missing)"; exit 1; }
for tool in wrk curl python3; do command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }; done

work=$(mktemp -d /tmp/zelvo-slow-bench.XXXXXX)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

"$server" --listen 127.0.0.1:0 --data-dir "$work/data" --access-log off --fast-password-hashing --no-rate-limits \
  --debug-slow-query-ms "$slowMs" >"$work/server.out" 2>"$work/server.err" &
pids+=($!)
for _ in $(seq 200); do grep -qs 'listening on' "$work/server.out" && break; sleep 0.05; done
base=$(grep -o 'http://[^ ]*' "$work/server.out")

"$server" create-account --data-dir "$work/data" --fast-password-hashing --email bench@example.com \
  --password 'bench password 1' >/dev/null
token=$(curl -sf -X POST "$base/api/auth/login" -H 'Content-Type: application/json' \
  -d '{"email":"bench@example.com","password":"bench password 1"}' | python3 -c 'import json,sys; print(json.load(sys.stdin)["token"])')

# label url [header]: one wrk run, "rps p50 p99 (errors)".
measure() {
  local out
  if [[ $# -ge 3 ]]; then out=$(wrk -t2 -c32 -d"${duration}s" --latency -H "$3" "$2"); else out=$(wrk -t2 -c32 -d"${duration}s" --latency "$2"); fi
  local rps p50 p99 errors
  rps=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  p50=$(awk '$1=="50%" {print $2}' <<<"$out")
  p99=$(awk '$1=="99%" {print $2}' <<<"$out")
  errors=$(grep -E 'Non-2xx|Socket errors' <<<"$out" | tr -s ' ' | paste -sd ';' - || true)
  printf '%-44s %10s req/s   p50 %9s   p99 %9s %s\n' "$1" "$rps" "$p50" "$p99" "${errors:+  ($errors)}"
}

echo "wrk: 2 threads, 32 connections, ${duration}s, keep-alive, loopback; slow query ${slowMs} ms x ${slowClients} clients"
measure "GET /api/content, nothing else running" "$base/api/content"

# The slow clients: each runs one slow query after another for the whole probe.
for _ in $(seq "$slowClients"); do
  ( end=$((SECONDS + duration + 2)); while ((SECONDS < end)); do curl -s -o /dev/null "$base/api/debug/slow-query"; done ) &
  pids+=($!)
done
sleep 0.5
measure "GET /api/content, slow queries running" "$base/api/content"
slowDone=$(curl -s -o /dev/null -w '%{http_code}' "$base/api/debug/slow-query")
echo "a slow query still answers: $slowDone"
for _ in $(seq "$slowClients"); do wait "${pids[-1]}" 2>/dev/null || true; unset 'pids[-1]'; done

measure "GET /api/content (JSON, no storage)" "$base/api/content"
measure "GET /api/auth/me (JSON, signed in)" "$base/api/auth/me" "Authorization: Bearer $token"
measure "GET /api/jobs (JSON, listing page)" "$base/api/jobs?limit=20"
