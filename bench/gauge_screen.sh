#!/usr/bin/env bash
# The gauge screen alive: the real main window (tools/shellbench, offscreen) connected to the controller
# simulator over a socat pty pair, polling a controller of the gauge screen while a script keeps its
# needles swinging and a fault pulsing (tools/ctlsim/scripts/gauges_alive.txt). Reports the processor
# use of the whole program, the time the user-interface thread spends on each answer (the status record
# and the gauge screen's update) and on each repaint, and the resident memory over the run.
#   bench/gauge_screen.sh [BUILD_DIR] [SECONDS] [FIXTURE]     defaults: build-release, 600, q71jaxe_ext.txt
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-600}
fixture=${3:-q71jaxe_ext.txt}
ctlsim="$build/tools/ctlsim/ctlsim"
shellbench="$build/tools/shellbench/shellbench"
if [ ! -x "$ctlsim" ] || [ ! -x "$shellbench" ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j3 --target shellbench ctlsim
fi
grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" ||
  echo "warning: $build is not a Release build; figures will be pessimistic" >&2

source tools/scripts/simulator_pair.sh
simulator_pair_start "$ctlsim" "tools/ctlsim/fixtures/$fixture" --pace \
  --script tools/ctlsim/scripts/gauges_alive.txt

echo "The gauge screen polling for $seconds s after setup ($build, $fixture)..."
status=0
QT_QPA_PLATFORM=offscreen "$shellbench" --port "$program_port" --seconds "$seconds" \
  --rss-every 60 | tee "$work/result" || status=$?
value() { awk -v key="$1" '$1 == key { print $2 }' "$work/result"; }
echo "Result: processor use $(value cpu-percent) % of one core (goal: under 3 %);" \
  "$(value answer-count) answers, each median $(value answer-median-ms) ms, 95 % under $(value answer-p95-ms) ms," \
  "max $(value answer-max-ms) ms (goal: median under 5 ms);" \
  "$(value repaint-count) repaints, median $(value repaint-median-ms) ms;" \
  "resident memory $(value rss-start-kb) kB after setup, $(value rss-settled-kb) kB a minute later," \
  "$(value rss-end-kb) kB at the end: growth $(value rss-growth-kb) kB after the first minute (goal: under 1024 kB)"
exit "$status"
