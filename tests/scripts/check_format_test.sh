#!/usr/bin/env bash
# The format check on small copies of the project: it passes only where it could list and check every
# tracked file, and fails on a misformatted one, on a tree without .git and on a checkout git refuses.
# Usage: check_format_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No user's or system's git settings (a global safe.directory would hide the refused checkout).
export HOME=$work/home GIT_CONFIG_NOSYSTEM=1
mkdir -p "$HOME"

failures=0
# expect CASE STATUS TEXT: runs the copy's check (with $check_path as its PATH); its status must be
# STATUS (a number, or "fail" for any but 0) and its output must hold TEXT.
check_path=$PATH
expect() {
  local name=$1 status=$2 text=$3 output got
  output=$(PATH=$check_path "$tree/tools/scripts/check_format.sh" 2>&1)
  got=$?
  if { [ "$status" = fail ] && [ $got -eq 0 ]; } || { [ "$status" != fail ] && [ $got -ne "$status" ]; } ||
    ! grep -qF -- "$text" <<<"$output"; then
    echo "FAIL $name: exit $got, output:"
    echo "$output"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# A copy with the check, the style and one file formatted as the style says.
new_tree() {
  tree=$work/$1
  mkdir -p "$tree/tools/scripts" "$tree/src"
  cp "$source_dir/tools/scripts/check_format.sh" "$tree/tools/scripts/"
  cp "$source_dir/.clang-format" "$tree/"
  printf 'int Answer() {\n    return 42;\n}\n' >"$tree/src/Good.cpp"
}
track() { git -C "$tree" init -q && git -C "$tree" add -A; }

new_tree formatted
track
expect "formatted checkout passes" 0 "1 files formatted"

new_tree misformatted
printf 'int  Bad( ){return 1;}\n' >"$tree/src/Bad.cpp"
track
expect "misformatted file fails" fail "src/Bad.cpp"

new_tree no_git
printf 'int  Bad( ){return 1;}\n' >"$tree/src/Bad.cpp"
expect "tree without .git fails" fail "cannot list the tracked files"

new_tree nothing_tracked
git -C "$tree" init -q
expect "checkout without C++ files fails" fail "no tracked C++ file"

# A machine without the formatter cannot check: it must not pass as if every file were formatted.
new_tree no_formatter
printf 'int  Bad( ){return 1;}\n' >"$tree/src/Bad.cpp"
track
mkdir -p "$work/bin"
for tool in bash dirname git; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
check_path=$work/bin
expect "machine without clang-format-19 fails" 2 "clang-format-19 is not installed"
check_path=$PATH

if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1; then
  new_tree other_owner
  printf 'int  Bad( ){return 1;}\n' >"$tree/src/Bad.cpp"
  track
  chown -R nobody "$tree"
  expect "checkout owned by another user fails" fail "cannot list the tracked files"
else
  echo "skip checkout owned by another user (needs root)"
fi

[ $failures -eq 0 ]
