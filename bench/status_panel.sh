#!/usr/bin/env bash
# The status tab, still and alive: the real main window (tools/shellbench) drawing on an X server of its
# own (Xvfb) polls the controller simulator (paced at the line speed) over a socat pty pair, once with
# the tab still (tools/ctlsim/scripts/bench_still.txt) and once alive: the engine runs (the gear turns),
# a breaker reports itself busy (its lamp blinks) and the readings change at every poll
# (tools/ctlsim/scripts/bench_alive.txt). Reports the processor use of the program and of the X server,
# each as a share of one core, and what the program's processing adds to the 300 ms between answers.
# Then tools/statusbench hands the same controller's answers to the same panel, offscreen at the tab's
# size, and times each one from the hand-over to the end of the paint it causes.
# Targets: program + X server, tab still < 1 %, tab alive < 2 % of one core; an answer to its pixels,
# median < 5 ms.
#   bench/status_panel.sh [BUILD_DIR] [SECONDS] [FIXTURE]     defaults: build-release, 120, q71vanta.txt
#   FIXTURE a path (tools/ctlsim/fixtures/q71vanta.txt) or a name of tools/ctlsim/fixtures/
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-120}
source tools/scripts/bench.sh
fixture=$(bench_fixture "${3:-q71vanta.txt}")
bench_start "$build" shellbench ctlsim statusbench
bench_controller "$fixture" -

status=0
results=$(mktemp -d /tmp/telvaro-status-bench.XXXXXX)
bench_load
echo "The status tab still, for $seconds s after setup ($build, $fixture)..."
bench_window "$fixture" tools/ctlsim/scripts/bench_still.txt "$seconds" | tee "$results/still" || status=$?
echo "The status tab alive, for $seconds s after setup..."
bench_window "$fixture" tools/ctlsim/scripts/bench_alive.txt "$seconds" | tee "$results/alive" || status=$?
echo "Timing the panel from each answer to its pixels..."
QT_QPA_PLATFORM=offscreen "$build/tools/statusbench/statusbench" "$fixture" \
  tools/ctlsim/scripts/bench_alive.txt --answers 1000 | tee "$results/panel" || status=$?
value() { awk -v key="$2" '$1 == key { print $2 }' "$results/$1"; }

echo "Result (still: program $(value still cpu-percent) %, X server $(value still xserver-cpu-percent) %;" \
  "alive: program $(value alive cpu-percent) %, X server $(value alive xserver-cpu-percent) %;" \
  "processing added to the 300 ms, median $(value alive added-median-ms) ms; answer to pixels max" \
  "$(value panel update-max-ms) ms):"
bench_check "program + X server, status tab still" "$(value still total-cpu-percent)" 1 %
bench_check "program + X server, status tab alive" "$(value alive total-cpu-percent)" 2 %
bench_check "an answer to its pixels, median" "$(value panel update-median-ms)" 5 ms
rm -rf "$results"
bench_end status_panel "$status"
