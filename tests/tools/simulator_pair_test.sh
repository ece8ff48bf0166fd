#!/usr/bin/env bash
# The simulator pair of ./run demo and the benches, against a simulator that starts and one that cannot,
# and the benches' check of their fixture and script before they measure:
#   simulator_pair_test.sh CTLSIM SOURCE_DIR BUILD_DIR
set -uo pipefail
ctlsim=$1
cd "$2"
build=$3
source tools/scripts/simulator_pair.sh
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A mistyped fixture: the start fails at once, with the simulator's own words, and no port is named.
( simulator_pair_start "$ctlsim" tools/ctlsim/fixtures/no_such_fixture.txt ) 2>"${TMPDIR:-/tmp}/pair_err.$$"
status=$?
err=$(cat "${TMPDIR:-/tmp}/pair_err.$$"); rm -f "${TMPDIR:-/tmp}/pair_err.$$"
[ "$status" -ne 0 ] || fail "a missing fixture returned success"
grep -q "The controller simulator did not start" <<<"$err" || fail "no notice of the failure: $err"
grep -q "no_such_fixture.txt" <<<"$err" || fail "the simulator's own message is missing: $err"

# A good fixture: the pair serves and names the program's end.
( simulator_pair_start "$ctlsim" tools/ctlsim/fixtures/q71jax.txt && [ -c "$program_port" ] ) ||
  fail "a good fixture did not give a serving pair"

# A bench's fixture and script, each by name or by path: the simulator starts with them, or the bench
# stops before measuring with the simulator's message.
source tools/scripts/bench.sh
# bench_case NAME STATUS FIXTURE SCRIPT [MESSAGE...]
bench_case() {
  local name=$1 expected=$2 fixture script got err
  fixture=$(bench_fixture "$3")
  script=$(bench_script "$4")
  shift 4
  err=$( (bench_controller "$fixture" "$script") 2>&1)
  got=$?
  [ "$got" = "$expected" ] || fail "$name: status $got: $err"
  for message in "$@"; do grep -qF -- "$message" <<<"$err" || fail "$name: no \"$message\" in: $err"; done
}
bench_case "names" 0 q71jax.txt gauges_alive.txt
bench_case "paths" 0 tools/ctlsim/fixtures/q71jax.txt tools/ctlsim/scripts/gauges_alive.txt
bench_case "no script" 0 q71jax.txt -
bench_case "mistyped fixture" 1 no_such_fixture.txt - "no_such_fixture.txt" "stopped"
bench_case "mistyped script" 1 tools/ctlsim/fixtures/q71jax.txt tools/ctlsim/scripts/no_such_script.txt \
  "no_such_script.txt" "stopped"

[ "$failures" -eq 0 ] && echo "simulator pair: ok"
exit "$failures"
