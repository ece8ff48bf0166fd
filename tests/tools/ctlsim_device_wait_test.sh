#!/usr/bin/env bash
# The simulator started before its device exists, as the README's two lines (socat in the background, then
# ctlsim) pasted at once start it: it says once that it waits and serves the device once socat has made it;
# on a path that never appears, or appears as no serial device, it gives up with a message and a non-zero
# exit.
#   ctlsim_device_wait_test.sh CTLSIM SOURCE_DIR
set -uo pipefail
ctlsim=$1
cd "$2"
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# wait_for PID TEST...: until TEST holds, while PID runs; a minute is a limit only a hung program reaches.
wait_for() {
  local pid=$1
  shift
  for _ in $(seq 1200); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || { "$@"; return; }
    sleep 0.05
  done
  return 1
}
holds() { grep -qF -- "$2" "$1" 2>/dev/null; }

# Started first, on a path socat makes only once the simulator waits for it.
"$ctlsim" --device "$work/controller" --fixture tools/ctlsim/fixtures/q71jax.txt >"$work/out" 2>"$work/err" &
sim=$!
pids+=("$sim")
if ! wait_for "$sim" holds "$work/err" "ctlsim: waiting for $work/controller to appear"; then
  fail "no word that it waits for its device: $(cat "$work/err")"
else
  socat -d -d pty,raw,echo=0,link="$work/controller" pty,raw,echo=0,link="$work/program" 2>"$work/socat.log" &
  pids+=("$!")
  if ! wait_for "$sim" holds "$work/out" "ctlsim: serving $work/controller" ||
    ! wait_for "$sim" test -e "$work/program"; then
    fail "it did not serve the device once it appeared: $(cat "$work/err" "$work/out" "$work/socat.log")"
  else
    # Function 3 at 20401, one register (the identification code, 720 in the fixture); request and answer
    # with their CRC-16/MODBUS.
    exec 3<>"$work/program"
    printf '\x01\x03\x4f\xb1\x00\x01\xc2\xf9' >&3
    answer=$(timeout 60 head -c 7 <&3 | od -An -tx1 | xargs)
    exec 3>&-
    [ "$answer" = "01 03 02 02 d0 b8 b8" ] || fail "answer \"$answer\", expected 01 03 02 02 d0 b8 b8"
  fi
fi

# A path that never appears: a message and a non-zero exit after a few seconds of waiting.
timeout 120 "$ctlsim" --device "$work/never" >"$work/never.out" 2>"$work/never.err"
status=$?
[ "$status" -ne 124 ] || fail "still waiting for a path that never appears after two minutes"
[ "$status" -ne 0 ] || fail "a path that never appeared ended with success"
holds "$work/never.err" "ctlsim: $work/never did not appear within" ||
  fail "no message for a path that never appeared: $(cat "$work/never.err")"
waits=$(grep -c "waiting for" "$work/never.err")
[ "$waits" = 1 ] || fail "the wait was announced $waits times, not once"

# A path that appears as something other than a serial device: why it cannot be served, not that it never
# came.
"$ctlsim" --device "$work/file" >"$work/file.out" 2>"$work/file.err" &
sim=$!
pids+=("$sim")
if wait_for "$sim" holds "$work/file.err" "ctlsim: waiting for $work/file to appear"; then
  touch "$work/file"
  wait_for "$sim" false
  if kill -0 "$sim" 2>/dev/null; then
    fail "still running a minute after a path that is no serial device appeared"
    kill "$sim"
  fi
  wait "$sim"
  status=$?
  [ "$status" -ne 0 ] || fail "a path that is no serial device ended with success"
  holds "$work/file.err" "ctlsim: $work/file: Inappropriate ioctl for device" ||
    fail "no reason given for a path that is no serial device: $(cat "$work/file.err")"
else
  fail "no word that it waits for $work/file: $(cat "$work/file.err")"
fi

[ "$failures" -eq 0 ] && echo "ctlsim device wait: ok"
exit "$failures"
