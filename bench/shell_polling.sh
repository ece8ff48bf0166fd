#!/usr/bin/env bash
# The whole program while it polls: the real main window (tools/shellbench, offscreen) connected to the
# controller simulator over a socat pty pair. Reports, once setup is over, the time from each answer's
# last byte on the line to the next request, less the 250 ms pause and the 50 ms of silence that ends an
# answer (what is left is the program's own processing), and the processor use of the whole program.
# The simulator sends its answers at the line speed (--pace), as a real controller does.
#   bench/shell_polling.sh [BUILD_DIR] [SECONDS] [FIXTURE]     defaults: build-release, 20, q71jax.txt
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-20}
fixture=${3:-q71jax.txt}
ctlsim="$build/tools/ctlsim/ctlsim"
shellbench="$build/tools/shellbench/shellbench"
if [ ! -x "$ctlsim" ] || [ ! -x "$shellbench" ]; then
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target shellbench ctlsim
fi
grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$build/CMakeCache.txt" ||
  echo "warning: $build is not a Release build; figures will be pessimistic" >&2

source tools/scripts/simulator_pair.sh
simulator_pair_start "$ctlsim" "tools/ctlsim/fixtures/$fixture" --log-answers --pace

echo "Polling with the main window for $seconds s after setup ($build, $fixture)..."
status=0
QT_QPA_PLATFORM=offscreen "$shellbench" --port "$program_port" --seconds "$seconds" \
  --log "$work/requests.log" | tee "$work/result" || status=$?
value() { awk -v key="$1" '$1 == key { print $2 }' "$work/result"; }
echo "Result: $(value gaps) answers; processing added to the 250 ms + 50 ms: min $(value added-min-ms)," \
  "median $(value added-median-ms), max $(value added-max-ms) ms (goal: under 5 ms);" \
  "processor use $(value cpu-percent) % of one core (goal: under 1 %)"
exit "$status"
