#!/usr/bin/env bash
# The archives fresh_debian.sh makes its chroot from, read from small apt source folders as Debian 12 and
# 13 have them (one-line sources.list, deb822 .sources files), beside other vendors' sources and disabled
# ones: `fresh_debian.sh --sources DIR` prints the archive and the security archive it would use.
# Usage: fresh_debian_sources_test.sh SOURCE_DIR
set -uo pipefail
script=$1/tools/scripts/fresh_debian.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# expect CASE STATUS OUTPUT [MESSAGE]: the sources of folder CASE give STATUS, exactly OUTPUT on standard
# output, and MESSAGE (or nothing) on standard error.
expect() {
  local name=$1 status=$2 output=$3 message=${4:-} got out err
  out=$(bash "$script" --sources "$work/$name" 2>"$work/$name.err")
  got=$?
  err=$(cat "$work/$name.err")
  if [ "$got" -ne "$status" ] || [ "$out" != "$output" ] || { [ -z "$message" ] && [ -n "$err" ]; } ||
    ! grep -qF -- "$message" <<<"$err"; then
    printf 'FAIL %s: exit %s, output:\n%s\nerrors:\n%s\n' "$name" "$got" "$out" "$err"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
# add CASE FILE: FILE (under the case's folder) gets standard input.
add() {
  mkdir -p "$work/$1/sources.list.d"
  cat >"$work/$1/$2"
}

archive=http://archive.example/debian
security=http://archive.example/debian-security
no_security="no security archive"
no_archive="no Debian archive"

# Debian 12's installer: one line a source, comments, a source package line first, options in brackets.
add one_line sources.list <<EOF
# deb cdrom:[Debian GNU/Linux 12.5.0 _Bookworm_]/ bookworm main
deb-src http://sources.example/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $archive/ bookworm main non-free-firmware
deb $security bookworm-security main
EOF
expect one_line 0 "archive $archive/
security $security"

add one_line_no_security sources.list <<EOF
deb $archive bookworm main
deb $archive bookworm-updates main
EOF
expect one_line_no_security 0 "archive $archive" "$no_security"

# Debian 13: deb822 stanzas, with a comment line inside one, a value continued on the next line, and
# another vendor's file sorting first.
add deb822 sources.list.d/debian.sources <<EOF
Types: deb
# $archive/20250520T000000Z
URIs: $archive
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
URIs: $security
Suites:
 trixie-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
add deb822 sources.list.d/a-nodesource.sources <<EOF
Types: deb
URIs: https://nodes.example/node_20.x
Suites: nodistro
Components: main
EOF
expect deb822 0 "archive $archive
security $security"

add deb822_no_security sources.list.d/debian.sources <<EOF
Types: deb
URIs: $archive
Suites: trixie trixie-updates
Components: main
EOF
expect deb822_no_security 0 "archive $archive" "$no_security"

# Sources that are not a Debian archive, or are switched off, give none.
mkdir -p "$work/empty"
expect empty 1 "" "$no_archive"

add other_vendors sources.list.d/vendor.list <<EOF
deb https://cloud.example/apt cloud-sdk-bookworm main
deb [arch=amd64] https://containers.example/linux/debian bookworm stable
EOF
add other_vendors sources.list.d/nodesource.sources <<EOF
Types: deb
URIs: https://nodes.example/node_20.x
Suites: nodistro
Components: main
EOF
expect other_vendors 1 "" "$no_archive"

add disabled_file sources.list.d/debian.sources.disabled <<EOF
Types: deb
URIs: $archive
Suites: trixie
Components: main
EOF
add disabled_file sources.list.d/debian.list.save <<EOF
deb $archive trixie main
EOF
expect disabled_file 1 "" "$no_archive"

add disabled_stanza sources.list.d/debian.sources <<EOF
Types: deb
URIs: $archive
Suites: trixie
Components: main
Enabled: no
EOF
expect disabled_stanza 1 "" "$no_archive"

add commented_line sources.list <<EOF
#deb $archive bookworm main
EOF
expect commented_line 1 "" "$no_archive"

add source_packages_only sources.list.d/debian.sources <<EOF
Types: deb-src
URIs: $archive
Suites: trixie
Components: main
EOF
expect source_packages_only 1 "" "$no_archive"

# The two formats together: apt reads sources.list first.
add both sources.list <<EOF
deb http://first.example/debian bookworm main
EOF
add both sources.list.d/debian.sources <<EOF
Types: deb
URIs: http://second.example/debian http://second.example/debian-security
Suites: bookworm
Components: main
EOF
expect both 0 "archive http://first.example/debian
security http://second.example/debian-security"

[ $failures -eq 0 ]
