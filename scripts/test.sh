#!/usr/bin/env bash
# Runs every test suite and ends with one line "N passed, N failed".
#   ./zelvo test            all suites
#   ./zelvo test SUITE...   only the named suites (see the list in suites below)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ZELVO_BUILD_DIR="${ZELVO_BUILD_DIR:-$root/build}"
build="$ZELVO_BUILD_DIR"
logs="$build/test-logs"

bash "$root/scripts/setup.sh" || { echo "0 passed, 1 failed"; exit 1; }
bash "$root/scripts/build.sh" || { echo "build failed"; echo "0 passed, 1 failed"; exit 1; }
mkdir -p "$logs"

total_pass=0; total_fail=0
declare -a summary=()
cleanup_fns=()
cleanup() { for f in "${cleanup_fns[@]}"; do $f || true; done; }
trap cleanup EXIT

record() { # name pass fail
  total_pass=$((total_pass + $2)); total_fail=$((total_fail + $3))
  summary+=("$(printf '%-22s %5d passed, %d failed' "$1" "$2" "$3")")
}

# A suite's runner exit code counts as one failure when it failed without reporting a failed test
# (a crash, a build error). A suite that found no test at all fails too, whatever its runner says: a
# renamed folder or a broken file pattern must not pass as an empty success.
settle() { # name rc pass fail log [found]
  local name=$1 rc=$2 pass=$3 fail=$4 log=$5 found=${6:-$(($3 + $4))}
  if [[ $rc -ne 0 && $fail -eq 0 ]]; then fail=1; fi
  if [[ $found -eq 0 ]]; then echo "error: no tests found" >>"$log"; fail=1; fi
  if [[ $fail -ne 0 ]]; then
    echo "---- $name: failures (log: $log) ----"
    grep -E 'not ok|FAIL|Failed|failed|Error|error:' "$log" | head -n 60
  fi
  record "$name" "$pass" "$fail"
}

suite_ctest() {
  local log="$logs/ctest.log"
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)" >"$log" 2>&1; local rc=$?
  local line total failed
  line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n1)
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line"); failed=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
  [[ -z "$line" ]] && { total=0; failed=0; }
  settle ctest "$rc" $((total - failed)) "$failed" "$log"
}

node_suite() { # name dir [env...]
  local name=$1 dir=$2; shift 2
  local files; files=$(find "$root/$dir" -name '*.test.mjs' 2>/dev/null | sort)
  local log="$logs/$name.log"
  if [[ -z "$files" ]]; then echo "no *.test.mjs under $dir" >"$log"; settle "$name" 1 0 0 "$log" 0; return; fi
  # shellcheck disable=SC2086
  env "$@" node --test --test-reporter=tap --test-concurrency=1 $files >"$log" 2>&1; local rc=$?
  local pass fail found
  pass=$(grep -E '^# pass [0-9]+' "$log" | tail -n1 | awk '{print $3}'); fail=$(grep -E '^# fail [0-9]+' "$log" | tail -n1 | awk '{print $3}')
  # Skipped tests were found: a suite whose tests all skip (no Wine, say) is not an empty suite.
  found=$(grep -E '^# tests [0-9]+' "$log" | tail -n1 | awk '{print $3}')
  settle "$name" "$rc" "${pass:-0}" "${fail:-0}" "$log" "${found:-0}"
}

suite_vitest() {
  local log="$logs/vitest.log" json="$logs/vitest.json"
  rm -f "$json"
  (cd "$root" && npx vitest run --reporter=default --reporter=json --outputFile="$json") >"$log" 2>&1; local rc=$?
  local pass=0 fail=0 found=0
  if [[ -f "$json" ]]; then
    pass=$(node -e 'const r=require(process.argv[1]);console.log(r.numPassedTests)' "$json")
    fail=$(node -e 'const r=require(process.argv[1]);console.log(r.numFailedTests)' "$json")
    found=$(node -e 'const r=require(process.argv[1]);console.log(r.numTotalTests)' "$json")
  fi
  settle vitest "$rc" "$pass" "$fail" "$log" "$found"
}

# The app's TypeScript must type-check as a whole (Vite's build strips types without checking them).
suite_typecheck() {
  local log="$logs/typecheck.log"
  (cd "$root" && npx tsc --noEmit -p .) >"$log" 2>&1; local rc=$?
  if [[ $rc -eq 0 ]]; then record typecheck 1 0; else settle typecheck "$rc" 0 1 "$log"; fi
}

# A check that passes or fails as a whole counts as one test.
single_check() { # name log command...
  local name=$1 log=$2; shift 2
  "$@" >"$log" 2>&1; local rc=$?
  if [[ $rc -eq 0 ]]; then record "$name" 1 0; return; fi
  echo "---- $name: failures (log: $log) ----"
  head -n 60 "$log"
  record "$name" 0 1
}

# Lint: ESLint over the app (hooks, promises, the folder layering), the C++ layout, and the lint rules'
# own tests (an import against the folder layering must be refused).
suite_lint() {
  single_check eslint "$logs/eslint.log" bash -c 'cd "$1" && npx eslint --max-warnings 0 app' _ "$root"
  single_check clang-format "$logs/clang-format.log" bash "$root/scripts/format.sh" --check
  node_suite lint-rules tests/lint
}

start_postgres() {
  [[ -f "$root/scripts/pg-start.sh" ]] || return 0
  local url; url=$(bash "$root/scripts/pg-start.sh" "$build/pg") || { echo "postgres did not start"; return 1; }
  export ZELVO_TEST_PG_URL="$url"
  cleanup_fns+=(stop_postgres)
}
stop_postgres() { bash "$root/scripts/pg-stop.sh" "$build/pg" >/dev/null 2>&1; }

start_display() {
  [[ -n "${DISPLAY:-}" ]] && return 0
  local fifo="$build/xvfb.display"; rm -f "$fifo"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" 2>"$logs/xvfb.log" &
  local pid=$!
  for _ in $(seq 50); do [[ -s "$fifo" ]] && break; sleep 0.1; done
  export DISPLAY=":$(tr -d '\n' <"$fifo")"
  xvfb_pid=$pid; cleanup_fns+=(stop_display)
}
stop_display() { kill "$xvfb_pid" 2>/dev/null; }

all=(ctest wasm typecheck lint vitest study-data api-sqlite api-postgres e2e host windows)
wanted=("$@"); ((${#wanted[@]})) || wanted=("${all[@]}")
for s in "${wanted[@]}"; do
  case "$s" in
    ctest) suite_ctest ;;
    wasm) node_suite wasm tests/wasm ;;
    typecheck) suite_typecheck ;;
    lint) suite_lint ;;
    study-data) node_suite study-data tests/study-data ;;
    vitest) suite_vitest ;;
    api-sqlite) node_suite api-sqlite tests/api ZELVO_TEST_DB=sqlite ;;
    api-postgres)
      if start_postgres; then node_suite api-postgres tests/api ZELVO_TEST_DB=postgres
      else record api-postgres 0 1; fi ;;
    e2e) node_suite e2e tests/e2e ;;
    host) start_display; node_suite host tests/host ;;
    # The Windows edition under Wine; the installer's passive mode draws a progress window, so a display.
    windows) start_display; node_suite windows tests/windows ZELVO_WINDOWS_BUILD_DIR="${ZELVO_WINDOWS_BUILD_DIR:-$build/windows}" ;;
    *) echo "unknown suite: $s"; record "$s" 0 1 ;;
  esac
done
echo
printf '%s\n' "${summary[@]}"
echo "$total_pass passed, $total_fail failed"
[[ $total_fail -eq 0 ]]
