#!/usr/bin/env bash
# The status tab alive: the real main window (tools/shellbench, offscreen) polls the controller simulator
# over a socat pty pair while the engine runs (the gear turns), a breaker reports itself busy (its lamp
# blinks) and the readings change at every poll (tools/ctlsim/scripts/bench_alive.txt). Reports the
# processor use of the whole program and what its processing adds to the 300 ms between answers, and, for
# reference, the processor use of the same polling with the tab still (tools/ctlsim/scripts/
# bench_still.txt). Then tools/statusbench hands the same controller's answers to the same panel,
# offscreen at the tab's size, and times each one from the hand-over to the end of the paint it causes.
#   bench/status_panel.sh [BUILD_DIR] [SECONDS] [FIXTURE]     defaults: build-release, 30, q71vanta.txt
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-30}
fixture=${3:-q71vanta.txt}
script=tools/ctlsim/scripts/bench_alive.txt
ctlsim="$build/tools/ctlsim/ctlsim"
shellbench="$build/tools/shellbench/shellbench"
statusbench="$build/tools/statusbench/statusbench"
if [ ! -x "$ctlsim" ] || [ ! -x "$shellbench" ] || [ ! -x "$statusbench" ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target shellbench ctlsim statusbench
fi
grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" ||
  echo "warning: $build is not a Release build; figures will be pessimistic" >&2

source tools/scripts/simulator_pair.sh

# One run of the window against the simulator playing a script; prints shellbench's report.
run_window() {
  (
    simulator_pair_start "$ctlsim" "tools/ctlsim/fixtures/$fixture" --log-answers --pace --script "$1"
    QT_QPA_PLATFORM=offscreen "$shellbench" --port "$program_port" --seconds "$seconds" --log "$work/requests.log"
  )
}

status=0
results=$(mktemp -d /tmp/telvaro-status-bench.XXXXXX)
trap 'rm -rf "$results"' EXIT
echo "The polling with the status tab still, for $seconds s after setup ($build, $fixture)..."
run_window tools/ctlsim/scripts/bench_still.txt | tee "$results/still" || status=$?
echo "The status tab alive, for $seconds s after setup..."
run_window "$script" | tee "$results/alive" || status=$?
value() { awk -v key="$2" '$1 == key { print $2 }' "$results/$1"; }

echo "Timing the panel from each answer to its pixels..."
QT_QPA_PLATFORM=offscreen "$statusbench" "tools/ctlsim/fixtures/$fixture" "$script" --answers 1000 |
  tee "$results/panel" || status=$?

echo "Result: processor use $(value alive cpu-percent) % of one core (goal: under 2 %; the same polling with" \
  "the tab still: $(value still cpu-percent) %); an answer to pixels: median $(value panel update-median-ms) ms," \
  "max $(value panel update-max-ms) ms (goal: median under 5 ms); processing added to the 250 ms + 50 ms:" \
  "median $(value alive added-median-ms) ms"
exit "$status"
