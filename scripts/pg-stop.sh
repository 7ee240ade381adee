#!/usr/bin/env bash
# Stops the PostgreSQL server pg-start.sh started: pg-stop.sh DIR
set -uo pipefail
dir="${1:?usage: pg-stop.sh DIR}"
bin=/usr/lib/postgresql/15/bin
[[ -f "$dir/location" ]] && dir=$(cat "$dir/location")
[[ -f "$dir/data/PG_VERSION" ]] || exit 0
if [[ $(id -u) -eq 0 ]]; then
  runuser -u postgres -- "$bin/pg_ctl" -D "$dir/data" stop -m fast >/dev/null 2>&1
else
  "$bin/pg_ctl" -D "$dir/data" stop -m fast >/dev/null 2>&1
fi
exit 0
