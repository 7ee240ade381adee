#!/usr/bin/env bash
# Starts a throw-away PostgreSQL 15 server for the API tests: pg-start.sh DIR
# Creates the cluster in DIR when needed, starts it on a free loopback port (as the postgres user when
# run as root, since initdb refuses root), waits until it accepts connections and prints one line: the
# connection URL.
set -euo pipefail
dir="${1:?usage: pg-start.sh DIR}"
bin=/usr/lib/postgresql/15/bin
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
as_owner() { if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi; }
# The cluster must be reachable by the postgres user; a work tree under a private home directory is not,
# so the cluster then lives in a directory of its own under /tmp, remembered in DIR/location.
if [[ $(id -u) -eq 0 ]] && ! runuser -u postgres -- test -x "$dir"; then
  if [[ -f "$dir/location" ]]; then cluster=$(cat "$dir/location"); else cluster=$(mktemp -d /tmp/zelvo-pg.XXXXXX); echo "$cluster" >"$dir/location"; fi
else
  cluster="$dir"
fi
if [[ $(id -u) -eq 0 ]]; then chown postgres:postgres "$cluster"; fi
chmod 700 "$cluster"
dir="$cluster"
if [[ ! -f "$dir/data/PG_VERSION" ]]; then
  as_owner "$bin/initdb" -D "$dir/data" -U postgres --auth=trust --encoding=UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 \
    || { cat "$dir/initdb.log" >&2; exit 1; }
fi
if as_owner "$bin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
  as_owner "$bin/pg_ctl" -D "$dir/data" stop -m fast >/dev/null 2>&1 || true
fi
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
  -o "-h 127.0.0.1 -p $port -c unix_socket_directories= -c max_connections=200" start >/dev/null \
  || { tail -n 30 "$dir/server.log" >&2; exit 1; }
for _ in $(seq 100); do
  "$bin/pg_isready" -h 127.0.0.1 -p "$port" -q && break
  sleep 0.1
done
echo "$port" >"$dir/port"
echo "postgresql://postgres@127.0.0.1:$port/postgres"
