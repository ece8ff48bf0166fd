#!/usr/bin/env bash
# Runs one of the README's commands on a fresh Debian of a given release, as a newcomer's machine has it:
#   tools/scripts/fresh_debian.sh SUITE [COMMAND [ARG...]]       (as root; COMMAND defaults to ./test)
#   tools/scripts/fresh_debian.sh bookworm
#   tools/scripts/fresh_debian.sh trixie ./run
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
  sed -n '2,5p' "$0" >&2
  exit 2
}
[ $# -ge 1 ] || usage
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

# The mirrors this machine's apt uses: the archive and the security archive.
sources() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | awk '$1 == "deb" { print $2 }' ||
    true
  cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '$1 == "URIs:" { for (i = 2; i <= NF; i++) print $i }' ||
    true
}
mirror=$(sources | grep -E '/debian/?$' | head -1)
security=$(sources | grep -E '/debian-security/?$' | head -1)
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}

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

# A newcomer's sources: the release, its updates and its security archive.
cat >"$target/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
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
