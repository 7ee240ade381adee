#!/usr/bin/env bash
# Backend figures: wrk (2 threads, 64 keep-alive connections, 10 s) on GET /api/content against nginx
# serving the same JSON as a static file and a minimal Node.js server, an authenticated GET /api/auth/me,
# the listing routes that read and write stored records as JSON (one job, and the change feed, which no
# page cache answers), and the server's resident memory after 10,000 sessions were created.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${ZELVO_BUILD_DIR:-$root/build}"
server="$build/bin/zelvo-server"
duration="${ZELVO_BENCH_SECONDS:-10}"
sessions="${ZELVO_BENCH_SESSIONS:-10000}"
[[ -x "$server" ]] || { echo "build zelvo-server first ($server missing)"; exit 1; }
for tool in wrk nginx node curl; do command -v "$tool" >/dev/null || { echo "$tool is missing"; exit 1; }; done

work=$(mktemp -d /tmp/zelvo-bench.XXXXXX)
chmod 755 "$work"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; sleep 0.2; rm -rf "$work"; }
trap cleanup EXIT
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'; }

ZELVO_SEED_LISTINGS=1 "$server" --listen 127.0.0.1:0 --data-dir "$work/data" --access-log off --fast-password-hashing --no-rate-limits \
  >"$work/server.out" 2>"$work/server.err" &
spid=$!; pids+=("$spid")
for _ in $(seq 100); do grep -qs 'listening on' "$work/server.out" && break; sleep 0.05; done
base=$(grep -o 'http://[^ ]*' "$work/server.out")
curl -sf "$base/api/content" >"$work/content.json"

nport=$(free_port)
mkdir -p "$work/nginx"
cat >"$work/nginx.conf" <<CONF
daemon off;
worker_processes 2;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx; proxy_temp_path $work/nginx; fastcgi_temp_path $work/nginx;
  uwsgi_temp_path $work/nginx; scgi_temp_path $work/nginx;
  server {
    listen 127.0.0.1:$nport;
    location = /api/content { default_type application/json; alias $work/content.json; }
  }
}
CONF
nginx -c "$work/nginx.conf" -p "$work/nginx" 2>"$work/nginx.err" &
pids+=($!)
jport=$(free_port)
node "$root/bench/server/node-baseline.mjs" "$work/content.json" "$jport" >"$work/node.out" &
pids+=($!)
for _ in $(seq 100); do curl -sf "http://127.0.0.1:$nport/api/content" >/dev/null && curl -sf "http://127.0.0.1:$jport/api/content" >/dev/null && break; sleep 0.05; done

measure() { # label url [header]
  local out
  if [[ $# -ge 3 ]]; then out=$(wrk -t2 -c64 -d"${duration}s" --latency -H "$3" "$2"); else out=$(wrk -t2 -c64 -d"${duration}s" --latency "$2"); fi
  local rps p99 errors
  rps=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  p99=$(awk '$1=="99%" {print $2}' <<<"$out")
  errors=$(grep -E 'Non-2xx|Socket errors' <<<"$out" | tr -s ' ' | paste -sd ';' - || true)
  printf '%-32s %12s req/s   p99 %8s %s\n' "$1" "$rps" "$p99" "${errors:+  ($errors)}"
  echo "$rps" >"$work/rps.$(tr -c 'a-z' '_' <<<"$1")"
}

echo "wrk: 2 threads, 64 connections, ${duration}s, keep-alive, loopback"
measure "nginx static /api/content" "http://127.0.0.1:$nport/api/content"
measure "node minimal /api/content" "http://127.0.0.1:$jport/api/content"
measure "zelvo-server /api/content" "$base/api/content"
z=$(cat "$work"/rps.zelvo_server__api_content_); n=$(cat "$work"/rps.nginx_static__api_content_); j=$(cat "$work"/rps.node_minimal__api_content_)
python3 -c "print(f'zelvo-server / nginx = {$z/$n:.2f}x   zelvo-server / node = {$z/$j:.2f}x')"

"$server" create-account --data-dir "$work/data" --fast-password-hashing --email bench@example.com \
  --password 'bench password 1' >/dev/null
token=$(curl -sf -X POST "$base/api/auth/login" -H 'Content-Type: application/json' \
  -d '{"email":"bench@example.com","password":"bench password 1"}' | python3 -c 'import json,sys; print(json.load(sys.stdin)["token"])')
measure "zelvo-server /api/auth/me (auth)" "$base/api/auth/me" "Authorization: Bearer $token"
job=$(curl -sf "$base/api/jobs?limit=1" | python3 -c 'import json,sys; print(json.load(sys.stdin)["items"][0]["id"])')
measure "zelvo-server /api/jobs/:id" "$base/api/jobs/$job"
measure "zelvo-server /api/jobs?since (feed)" "$base/api/jobs?since=2000-01-01T00:00:00Z&limit=20"

rss() { awk '/VmRSS/ {print $2}' "/proc/$spid/status"; }
before=$(rss)
start=$(date +%s.%N)
node "$root/bench/server/create-sessions.mjs" "$base" bench@example.com 'bench password 1' "$sessions"
elapsed=$(python3 -c "import time; print(f'{time.time() - $start:.1f}')")
after=$(rss)
echo "memory: RSS ${before} kB before, ${after} kB after creating $sessions sessions (${elapsed}s) [goal < 100 MB]"
