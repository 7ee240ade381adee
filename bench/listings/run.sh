#!/usr/bin/env bash
# Listing figures: wrk (2 threads, 32 keep-alive connections, 10 s) on GET /api/jobs returning 50 of
# 10,000 stored jobs with a prefecture + text filter, with the server's page cache on and off, against
# SQLite and (when a PostgreSQL server is given in ZELVO_BENCH_PG_URL or can be started by
# scripts/pg-start.sh) PostgreSQL; then the feed's keystroke re-filter of 2,500 jobs, and quick fill, salary
# and checks of 1,000 pasted ads in one engine call against the same rules written plainly.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${ZELVO_BUILD_DIR:-$root/build}"
server="$build/bin/zelvo-server"
duration="${ZELVO_BENCH_SECONDS:-10}"
jobs="${ZELVO_BENCH_JOBS:-10000}"
[[ -x "$server" ]] || { echo "build zelvo-server first ($server missing)"; exit 1; }
for tool in wrk node curl; do command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }; done

work=$(mktemp -d /tmp/zelvo-bench-listings.XXXXXX)
pids=()
started_pg=""
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  sleep 0.2
  [[ -n "$started_pg" ]] && bash "$root/scripts/pg-stop.sh" "$work/pg" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

run_one() { # label database-url
  local label=$1 db=$2 data="$work/data-$1"
  "$server" --listen 127.0.0.1:0 --data-dir "$data" --database "$db" --access-log off --fast-password-hashing --no-rate-limits \
    >"$work/$label.out" 2>"$work/$label.err" &
  local spid=$!; pids+=("$spid")
  for _ in $(seq 200); do grep -q 'listening on' "$work/$label.out" && break; sleep 0.05; done
  local base; base=$(grep -o 'http://[^ ]*' "$work/$label.out")
  local email="bench-$label@example.com"
  "$server" create-account --data-dir "$data" --database "$db" --fast-password-hashing \
    --email "$email" --password bench-pass-1 --role company >/dev/null
  local token
  token=$(curl -sf "$base/api/auth/login" -H 'Content-Type: application/json' \
    -d "{\"email\":\"$email\",\"password\":\"bench-pass-1\",\"role\":\"company\",\"deviceId\":\"mdev_bench_device_1\",\"platform\":\"linux\"}" |
    node -e 'let s="";process.stdin.on("data",d=>s+=d).on("end",()=>{const j=JSON.parse(s);console.log(j.token||j.accessToken)})')
  local t0=$SECONDS
  node "$root/bench/listings/seed-jobs.mjs" "$base" "$token" "$jobs"
  local path="/api/jobs?limit=50&prefecture=tokyo&q=%E5%A4%A7%E5%9E%8B"
  local count; count=$(curl -sf "$base$path" | node -e 'let s="";process.stdin.on("data",d=>s+=d).on("end",()=>console.log(JSON.parse(s).items.length))')
  echo "$label: $jobs jobs stored in $((SECONDS - t0)) s; GET $path ($count items), 32 connections:"
  measure "page cache on" "$base$path"
  kill "$spid" 2>/dev/null || true
  wait "$spid" 2>/dev/null || true
  # The same data with the page cache off: every request runs the query.
  ZELVO_LISTING_CACHE_MS=0 "$server" --listen 127.0.0.1:0 --data-dir "$data" --database "$db" --access-log off --no-rate-limits \
    >"$work/$label-nocache.out" 2>"$work/$label-nocache.err" &
  spid=$!; pids+=("$spid")
  for _ in $(seq 200); do grep -q 'listening on' "$work/$label-nocache.out" && break; sleep 0.05; done
  base=$(grep -o 'http://[^ ]*' "$work/$label-nocache.out")
  measure "page cache off" "$base$path"
  kill "$spid" 2>/dev/null || true
}

measure() { # label url
  local out; out=$(wrk -t2 -c32 -d"${duration}s" --latency "$2")
  printf '  %-16s %10s req/s  p50 %8s  p99 %8s %s\n' "$1" \
    "$(awk '/Requests\/sec/ {print $2}' <<<"$out")" "$(awk '$1=="50%" {print $2}' <<<"$out")" "$(awk '$1=="99%" {print $2}' <<<"$out")" \
    "$(grep -E 'Non-2xx|Socket errors' <<<"$out" | tr -s ' ' | paste -sd ';' - || true)"
}

run_one sqlite "sqlite:$work/data-sqlite.db"
pg="${ZELVO_BENCH_PG_URL:-}"
if [[ -z "$pg" && -f "$root/scripts/pg-start.sh" ]]; then
  pg=$(bash "$root/scripts/pg-start.sh" "$work/pg" 2>/dev/null) && started_pg=1 || pg=""
fi
if [[ -n "$pg" ]]; then run_one postgres "$pg"; else echo "postgres   skipped (no server)"; fi

node "$root/bench/listings/refilter.mjs"
node "$root/bench/listings/publishing-drafts.mjs"
