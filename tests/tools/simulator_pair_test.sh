#!/usr/bin/env bash
# The simulator pair of ./run demo and the benches, against a simulator that starts and one that cannot:
#   simulator_pair_test.sh CTLSIM SOURCE_DIR
set -uo pipefail
ctlsim=$1
cd "$2"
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

[ "$failures" -eq 0 ] && echo "simulator pair: ok"
exit "$failures"
