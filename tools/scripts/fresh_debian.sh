#!/usr/bin/env bash
# Runs one of the README's commands on a fresh Debian of a given release, as a newcomer's machine has it:
#   tools/scripts/fresh_debian.sh SUITE [COMMAND [ARG...]]       (as root; COMMAND defaults to ./test)
#   tools/scripts/fresh_debian.sh bookworm
#   tools/scripts/fresh_debian.sh trixie ./run
#   tools/scripts/fresh_debian.sh --sources [APT_DIR]   prints the archives it would use (APT_DIR: /etc/apt)
# A minbase chroot of SUITE from this machine's own Debian mirror, a git clone of this checkout's HEAD
# (commit first: what is not committed is not there), and COMMAND run in it with an empty environment but
# PATH, HOME and TERM. It takes long (every package is downloaded and the whole tree is built), so it is
# no part of CI. Everything runs in a mount and process namespace of its own: the chroot's mounts and
# processes end with it, and the chroot is removed, on success, failure or Ctrl-C alike.
#
# ./run never ends by itself: it is run offscreen (QT_QPA_PLATFORM=offscreen) and judged started when the
# build has finished and the program it starts is still running FRESH_DEBIAN_SECONDS (default 10) after it
# came up; it is then stopped. Exits with COMMAND's status (0 for a ./run judged started).
set -euo pipefail

usage() {
  sed -n '2,6p' "$0" >&2
  exit 2
}
# The archives the chroot is made from, read from the apt sources under APT_DIR as apt reads them:
# sources.list and sources.list.d/*.list (one line a source) and sources.list.d/*.sources (deb822
# stanzas); files of other names (set aside as disabled, saved copies), commented lines and stanzas with
# "Enabled: no" are not read. The archive is the first binary source of component main whose address ends
# in /debian, the security archive the first ending in /debian-security (other vendors' sources, such as
# nodesource, end otherwise or lack main). Sets $mirror and $security (empty when there is none, which is
# said); says why and returns 1 when there is no archive to make the chroot from.
fresh_debian_sources() {
  local dir=$1 file chosen
  chosen=$(
    {
      for file in "$dir/sources.list" "$dir"/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        # "deb [OPTIONS] URI SUITE COMPONENT..."; a commented line starts with "#", not "deb".
        awk '$1 == "deb" {
            sub(/^[ \t]*deb[ \t]+/, "")
            if ($0 ~ /^\[/) sub(/^\[[^]]*\][ \t]*/, "")
            print
          }' "$file"
      done
      for file in "$dir"/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        # Stanzas of "Field: value" lines (a value goes on in lines that start with a blank), separated
        # by empty lines, comment lines naming no field read here; one "URI SUITE COMPONENT..." line per
        # address and suite of an enabled deb stanza.
        awk 'function flush(   i, j, n, m, u, s) {
            n = split(f["types"], t, " ")
            for (i = 1; i <= n; i++) if (t[i] == "deb") break
            if (i <= n && tolower(f["enabled"]) != "no") {
              n = split(f["uris"], u, " ")
              m = split(f["suites"], s, " ")
              for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j], f["components"]
            }
            delete f
            last = ""
          }
          /^[ \t]*$/ { flush(); next }
          /^[ \t]/ { if (last != "") f[last] = f[last] " " $0; next }
          {
            last = tolower(substr($0, 1, index($0, ":") - 1))
            f[last] = substr($0, index($0, ":") + 1)
            gsub(/^[ \t]+|[ \t]+$/, "", f[last])
          }
          END { flush() }' "$file"
      done
    } | awk '{
        main = 0
        for (i = 3; i <= NF; i++) if ($i == "main") main = 1
        path = $1
        sub(/\/+$/, "", path)
        n = split(path, part, "/")
        if (main && part[n] == "debian" && mirror == "") mirror = $1
        if (main && part[n] == "debian-security" && security == "") security = $1
      }
      END { print mirror; print security }'
  )
  mirror=$(sed -n 1p <<<"$chosen")
  security=$(sed -n 2p <<<"$chosen")
  if [ -z "$mirror" ]; then
    echo "fresh_debian: no Debian archive (an enabled deb source of component main whose address ends in" \
      "/debian) among the apt sources of $dir, so there is nothing to make the chroot from." >&2
    return 1
  fi
  [ -n "$security" ] || echo "fresh_debian: no security archive (an address ending in /debian-security) among" \
    "the apt sources of $dir; the chroot goes on without one." >&2
}

[ $# -ge 1 ] || usage
if [ "$1" = --sources ]; then
  [ $# -le 2 ] || usage
  fresh_debian_sources "${2:-/etc/apt}" || exit 1
  echo "archive $mirror"
  [ -z "$security" ] || echo "security $security"
  exit 0
fi
suite=$1
shift
[ $# -ge 1 ] || set -- ./test
case $suite in -*) usage ;; esac
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh_debian: needs root (debootstrap, chroot, mounts)" >&2
  exit 2
fi
checkout=$(git -C "$(dirname "$0")/../.." rev-parse --show-toplevel)
revision=$(git -C "$checkout" rev-parse HEAD)
fresh_debian_sources /etc/apt || exit 1

if ! command -v debootstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

root=$(mktemp -d /var/tmp/telvaro-fresh-"$suite".XXXXXX)
inner=
cleanup() {
  local status=$?
  trap - EXIT INT TERM
  # unshare ignores SIGTERM while it waits; once it is killed, the kernel kills the namespace's first
  # process (--kill-child), and with it every process of the namespace.
  if [ -n "$inner" ] && kill -0 "$inner" 2>/dev/null; then
    kill -KILL "$inner" 2>/dev/null || true
    wait "$inner" 2>/dev/null || true
  fi
  # Killed processes take a moment to go; none may still write in the chroot while it is removed.
  local _
  for _ in $(seq 60); do
    [ -n "$(find /proc -mindepth 2 -maxdepth 2 -name root -lname "$root/*" -print -quit 2>/dev/null)" ] || break
    sleep 0.5
  done
  # The mounts live in the namespace that just ended; this only guards against one that leaked out.
  local mounts
  mounts=$(findmnt -rn -o TARGET | grep -F "$root/" | sort -r || true)
  [ -z "$mounts" ] || xargs -r -d '\n' umount -l <<<"$mounts" || true
  rm -rf --one-file-system "$root"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

git clone --quiet --no-hardlinks "$checkout" "$root/clone"
git -C "$root/clone" checkout --quiet --detach "$revision"

# The part that mounts, in its own namespaces: run as "inner" by the same script.
cat >"$root/inner.sh" <<'INNER'
set -euo pipefail
root=$1 suite=$2 mirror=$3 security=$4
shift 4
target=$root/chroot
debootstrap --variant=minbase "$suite" "$target" "$mirror"

# A newcomer's sources: the release, its updates and its security archive (when this machine has one).
cat >"$target/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
if [ -n "$security" ]; then
  cat >>"$target/etc/apt/sources.list.d/debian.sources" <<SOURCES

Types: deb
URIs: $security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
fi
rm -f "$target/etc/apt/sources.list"
cp /etc/resolv.conf "$target/etc/resolv.conf"
# No daemon a package brings is started inside the chroot.
printf '#!/bin/sh\nexit 101\n' >"$target/usr/sbin/policy-rc.d"
chmod +x "$target/usr/sbin/policy-rc.d"

# What socat's pty pair, the sanitizers, the serial port listing and the tests' temporary folders use.
mountpoint -q "$target/proc" || mount -t proc proc "$target/proc"
mountpoint -q "$target/sys" || mount -t sysfs -o ro sysfs "$target/sys"
mkdir -p "$target/dev/pts" "$target/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$target/dev/pts"
rm -f "$target/dev/ptmx"
ln -s pts/ptmx "$target/dev/ptmx"
mount -t tmpfs tmpfs "$target/dev/shm"
mount -t tmpfs tmpfs "$target/tmp"

mkdir -p "$target/root"
mv "$root/clone" "$target/root/telvaro"
echo "fresh_debian: $suite, $(cat "$target/etc/debian_version"), running $*"
environment=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
  TERM="${TERM:-dumb}")
if [ "$1" != ./run ]; then
  exec chroot "$target" "${environment[@]}" sh -c 'cd /root/telvaro && exec "$@"' sh "$@"
fi

seconds=${FRESH_DEBIAN_SECONDS:-10}
chroot "$target" "${environment[@]}" QT_QPA_PLATFORM=offscreen sh -c 'cd /root/telvaro && exec "$@"' sh "$@" &
run=$!
program=$target/root/telvaro/build-release/app/telvaro
started=
while kill -0 "$run" 2>/dev/null; do
  if [ -z "$started" ]; then
    for exe in /proc/[0-9]*/exe; do
      if [ "$(readlink "$exe" 2>/dev/null)" = "$program" ]; then
        started=$SECONDS
        echo "fresh_debian: the build is done and telvaro runs; watching it for $seconds s"
        break
      fi
    done
  elif [ $((SECONDS - started)) -ge "$seconds" ]; then
    echo "fresh_debian: telvaro still runs after $seconds s: started"
    exit 0
  fi
  sleep 1
done
status=0
wait "$run" || status=$?
echo "fresh_debian: $* ended with status $status before the program had run $seconds s" >&2
exit $(( status == 0 ? 1 : status ))
INNER

start=$SECONDS
status=0
unshare --mount --pid --fork --kill-child --propagation private \
  --mount-proc bash "$root/inner.sh" "$root" "$suite" "$mirror" "$security" "$@" &
inner=$!
wait "$inner" || status=$?
inner=
elapsed=$((SECONDS - start))
echo "fresh_debian: $suite $*: status $status after $((elapsed / 60)) min $((elapsed % 60)) s"
exit "$status"
