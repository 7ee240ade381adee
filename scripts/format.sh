#!/usr/bin/env bash
# Lays out the C++ sources with the repository's .clang-format.
#   scripts/format.sh            rewrites every file that is not laid out yet
#   scripts/format.sh --check    changes nothing; lists what is not laid out and fails if anything is
#   scripts/format.sh --list     prints the files the other two work on
# The files are the tracked C++ sources under core/, server/, host/, tools/ and bench/, without
# third-party or generated code (neither is ours to lay out).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# One pinned major version: each release of clang-format lays out some constructs differently.
clang_format="${CLANG_FORMAT:-clang-format-16}"
mode="${1:-apply}"

cd "$root"
files() {
  git ls-files -- core server host tools bench |
    grep -E '\.(c|cc|cpp|h|hpp)$' |
    grep -vE '(^|/)(third_party|vendor|generated)/' |
    while IFS= read -r f; do [[ -f "$f" ]] && printf '%s\n' "$f"; done
}

case "$mode" in
  --list) files ;;
  --check)
    command -v "$clang_format" >/dev/null || { echo "$clang_format not found (scripts/packages.txt lists it)" >&2; exit 2; }
    bad=0
    while IFS= read -r f; do
      if ! "$clang_format" --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "not laid out: $f"
        bad=$((bad + 1))
      fi
    done < <(files)
    echo "clang-format: $(files | wc -l) files, $bad not laid out"
    [[ $bad -eq 0 ]]
    ;;
  apply)
    command -v "$clang_format" >/dev/null || { echo "$clang_format not found (scripts/packages.txt lists it)" >&2; exit 2; }
    files | xargs -r -d '\n' "$clang_format" -i
    ;;
  *) echo "usage: scripts/format.sh [--check|--list]" >&2; exit 2 ;;
esac
