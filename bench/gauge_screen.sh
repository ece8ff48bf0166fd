#!/usr/bin/env bash
# The gauge screen alive: the real main window (tools/shellbench) drawing on an X server of its own
# (Xvfb), connected to the controller simulator (paced at the line speed) over a socat pty pair, polling
# a controller of the gauge screen while a script keeps its needles swinging and a fault pulsing
# (tools/ctlsim/scripts/gauges_alive.txt). Reports the processor use of the program and of the X server,
# each as a share of one core, the time the user-interface thread spends on each answer and on each
# repaint; for reference, the same polling with the screen still (tools/ctlsim/scripts/bench_still.txt);
# and, from tools/statusbench (offscreen), each answer timed from its hand-over to its pixels.
# Targets: program + X server, screen alive < 3 % of one core; an answer to its pixels, median < 5 ms.
#   bench/gauge_screen.sh [BUILD_DIR] [SECONDS] [FIXTURE]     defaults: build-release, 120, q71jaxe_ext.txt
#   FIXTURE a path (tools/ctlsim/fixtures/q71jaxe_ext.txt) or a name of tools/ctlsim/fixtures/
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-120}
script=tools/ctlsim/scripts/gauges_alive.txt
source tools/scripts/bench.sh
fixture=$(bench_fixture "${3:-q71jaxe_ext.txt}")
bench_start "$build" shellbench ctlsim statusbench
bench_controller "$fixture" "$script"

status=0
results=$(mktemp -d /tmp/telvaro-gauge-bench.XXXXXX)
bench_load
echo "The gauge screen still, for $seconds s after setup ($build, $fixture)..."
bench_window "$fixture" tools/ctlsim/scripts/bench_still.txt "$seconds" | tee "$results/still" || status=$?
echo "The gauge screen alive, for $seconds s after setup..."
bench_window "$fixture" "$script" "$seconds" | tee "$results/alive" || status=$?
echo "Timing the screen from each answer to its pixels..."
QT_QPA_PLATFORM=offscreen "$build/tools/statusbench/statusbench" "$fixture" "$script" \
  --answers 1000 | tee "$results/screen" || status=$?
value() { awk -v key="$2" '$1 == key { print $2 }' "$results/$1"; }
echo "Result (still: program + X server $(value still total-cpu-percent) %; alive: program" \
  "$(value alive cpu-percent) %, X server $(value alive xserver-cpu-percent) %; $(value alive answer-count)" \
  "answers, each on the user-interface thread median $(value alive answer-median-ms) ms, max" \
  "$(value alive answer-max-ms) ms; $(value alive repaint-count) repaints, median" \
  "$(value alive repaint-median-ms) ms; answer to pixels max $(value screen update-max-ms) ms):"
bench_check "program + X server, gauge screen alive" "$(value alive total-cpu-percent)" 3 %
bench_check "an answer to its pixels, median" "$(value screen update-median-ms)" 5 ms
rm -rf "$results"
bench_end gauge_screen "$status"
