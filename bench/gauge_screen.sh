#!/usr/bin/env bash
# The gauge screen alive: the real main window (tools/shellbench, offscreen) connected to the controller
# simulator over a socat pty pair, polling a controller of the gauge screen while a script keeps its
# needles swinging and a fault pulsing (tools/ctlsim/scripts/gauges_alive.txt). Reports the processor
# use of the whole program, the time the user-interface thread spends on each answer (the status record
# and the gauge screen's update) and on each repaint, and the resident memory over the run; for reference,
# the processor use of the same polling with the screen still (tools/ctlsim/scripts/bench_still.txt, at
# most two minutes); and, from tools/statusbench, each answer timed from its hand-over to its pixels.
#   bench/gauge_screen.sh [BUILD_DIR] [SECONDS] [FIXTURE]     defaults: build-release, 600, q71jaxe_ext.txt
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-600}
fixture=${3:-q71jaxe_ext.txt}
script=tools/ctlsim/scripts/gauges_alive.txt
ctlsim="$build/tools/ctlsim/ctlsim"
shellbench="$build/tools/shellbench/shellbench"
statusbench="$build/tools/statusbench/statusbench"
if [ ! -x "$ctlsim" ] || [ ! -x "$shellbench" ] || [ ! -x "$statusbench" ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j3 --target shellbench ctlsim statusbench
fi
grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" ||
  echo "warning: $build is not a Release build; figures will be pessimistic" >&2

source tools/scripts/simulator_pair.sh

# One run of the window against the simulator playing a script; prints shellbench's report.
run_window() {
  (
    simulator_pair_start "$ctlsim" "tools/ctlsim/fixtures/$fixture" --pace --script "$1"
    QT_QPA_PLATFORM=offscreen "$shellbench" --port "$program_port" --seconds "$2" --rss-every 60
  )
}

status=0
results=$(mktemp -d /tmp/telvaro-gauge-bench.XXXXXX)
trap 'rm -rf "$results"' EXIT
still=$((seconds < 120 ? seconds : 120))
echo "The polling with the gauge screen still, for $still s after setup ($build, $fixture)..."
run_window tools/ctlsim/scripts/bench_still.txt "$still" | tee "$results/still" || status=$?
echo "The gauge screen alive, for $seconds s after setup..."
run_window "$script" "$seconds" | tee "$results/alive" || status=$?
echo "Timing the screen from each answer to its pixels..."
QT_QPA_PLATFORM=offscreen "$statusbench" "tools/ctlsim/fixtures/$fixture" "$script" --answers 1000 |
  tee "$results/screen" || status=$?
value() { awk -v key="$2" '$1 == key { print $2 }' "$results/$1"; }
echo "Result: processor use $(value alive cpu-percent) % of one core (goal: under 3 %; the same polling" \
  "with the screen still: $(value still cpu-percent) %); $(value alive answer-count) answers, each on the" \
  "user-interface thread median $(value alive answer-median-ms) ms, 95 % under $(value alive answer-p95-ms) ms," \
  "max $(value alive answer-max-ms) ms; an answer to pixels: median $(value screen update-median-ms) ms, max" \
  "$(value screen update-max-ms) ms (goal: median under 5 ms); $(value alive repaint-count) repaints, median" \
  "$(value alive repaint-median-ms) ms; resident memory $(value alive rss-start-kb) kB after setup," \
  "$(value alive rss-settled-kb) kB a minute later, $(value alive rss-end-kb) kB at the end: growth" \
  "$(value alive rss-growth-kb) kB after the first minute (goal: under 1024 kB)"
exit "$status"
