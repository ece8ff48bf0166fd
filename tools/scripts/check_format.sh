#!/usr/bin/env bash
# Fails, listing the files, when a tracked C++ file is not formatted as .clang-format says.
# Fix with: git ls-files '*.h' '*.cpp' | xargs clang-format -i
set -uo pipefail
cd "$(dirname "$0")/../.."
unformatted=$(git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror 2>&1 | grep -oE '^[^:]+\.(h|cpp):[0-9]+:[0-9]+: (error|warning)' | cut -d: -f1 | sort -u)
if [ -n "$unformatted" ]; then
  echo "Not formatted (run clang-format -i on them):"
  echo "$unformatted"
  exit 1
fi
