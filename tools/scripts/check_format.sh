#!/usr/bin/env bash
# Fails, listing the files, when a tracked C++ file is not formatted as .clang-format says. It fails too
# when it cannot check: no git checkout, a checkout git refuses to read, or no formatter.
# Fix with: git ls-files '*.h' '*.cpp' | xargs clang-format-19 -i
set -euo pipefail
cd "$(dirname "$0")/../.."

# One version for every machine: each clang-format release lays out some constructs its own way.
formatter=clang-format-19
if ! command -v "$formatter" >/dev/null; then
  echo "check_format: $formatter is not installed" >&2
  exit 2
fi

if ! listing=$(git ls-files -- '*.h' '*.cpp' 2>&1); then
  echo "check_format: cannot list the tracked files:" >&2
  echo "$listing" >&2
  exit 2
fi
if [ -z "$listing" ]; then
  echo "check_format: no tracked C++ file to check in $PWD" >&2
  exit 2
fi
mapfile -t files <<<"$listing"

if ! report=$("$formatter" --dry-run --Werror "${files[@]}" 2>&1); then
  unformatted=$(grep -oE '^[^:]+\.(h|cpp):[0-9]+:[0-9]+: (error|warning)' <<<"$report" | cut -d: -f1 | sort -u || true)
  if [ -n "$unformatted" ]; then
    echo "Not formatted (run $formatter -i on them):"
    echo "$unformatted"
  else
    echo "check_format: $formatter failed:" >&2
    echo "$report" >&2
  fi
  exit 1
fi
echo "check_format: ${#files[@]} files formatted"
