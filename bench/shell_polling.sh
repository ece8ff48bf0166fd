#!/usr/bin/env bash
# The whole program while it polls with its status tab still: the real main window (tools/shellbench)
# drawing on an X server of its own (Xvfb), connected to the controller simulator over a socat pty pair;
# the simulator sends its answers at the line speed (--pace), as a real controller does. Reports, once
# setup is over, the time from each answer's last byte on the line to the next request, less the 250 ms
# pause and the 50 ms of silence that end an answer (what is left is the program's own processing), and
# the processor use of the program and of the X server, each as a share of one core.
# Targets: processing added to the 300 ms, median < 3 ms; program + X server < 1 % of one core.
#   bench/shell_polling.sh [BUILD_DIR] [SECONDS] [FIXTURE]     defaults: build-release, 120, q71jax.txt
#   FIXTURE a path (tools/ctlsim/fixtures/q71jax.txt) or a name of tools/ctlsim/fixtures/
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-120}
source tools/scripts/bench.sh
fixture=$(bench_fixture "${3:-q71jax.txt}")
bench_start "$build" shellbench ctlsim
bench_controller "$fixture" -

results=$(mktemp -d /tmp/telvaro-polling-bench.XXXXXX)
echo "Polling with the main window under Xvfb for $seconds s after setup ($build, $fixture, tab still)..."
bench_load
status=0
bench_window "$fixture" tools/ctlsim/scripts/bench_still.txt "$seconds" | tee "$results/still" || status=$?
value() { awk -v key="$1" '$1 == key { print $2 }' "$results/still"; }
echo "Result ($(value gaps) answers; program $(value cpu-percent) %, X server $(value xserver-cpu-percent) %;" \
  "processing added min $(value added-min-ms), max $(value added-max-ms) ms):"
bench_check "processing added to the 300 ms, median" "$(value added-median-ms)" 3 ms
bench_check "program + X server, status tab still" "$(value total-cpu-percent)" 1 %
rm -rf "$results"
bench_end shell_polling "$status"
