#!/usr/bin/env bash
# Instruction counts of the whole program while it polls, for comparing builds: the real main window
# (tools/shellbench, drawing on an X server of its own, Xvfb) under callgrind against the controller
# simulator (answers paced at the line speed); the X server's own work is not counted. Only the measured polling is counted (not setup, nor the first five seconds of polling,
# which build the status screen and draw it once). Reports the instructions per answer,
# repeatable to a percent or so for the same binary and script, unlike processor percentages on a
# shared machine. The profile stays in OUT_DIR for callgrind_annotate. Installs valgrind when missing.
#   bench/callgrind_polling.sh [BUILD_DIR] [SECONDS] [FIXTURE] [SCRIPT] [OUT_DIR]
#   defaults: build-release, 20, q71jax.txt, tools/ctlsim/scripts/bench_still.txt, a temporary folder;
#   SCRIPT "-" plays no script (the fixture as it is)
# For example, the status tab alive:
#   bench/callgrind_polling.sh build-release 20 q71vanta.txt tools/ctlsim/scripts/bench_alive.txt
# and the gauge screen alive:
#   bench/callgrind_polling.sh build-release 20 q71jaxe_ext.txt tools/ctlsim/scripts/gauges_alive.txt
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-20}
fixture=${3:-q71jax.txt}
script=${4:-tools/ctlsim/scripts/bench_still.txt}
out=${5:-}
ctlsim="$build/tools/ctlsim/ctlsim"
shellbench="$build/tools/shellbench/shellbench"
source tools/scripts/bench.sh
if ! command -v valgrind >/dev/null; then
  source tools/scripts/deps.sh
  telvaro_install_deps valgrind
fi
bench_build "$build" shellbench ctlsim
xvfb_start

source tools/scripts/simulator_pair.sh
script_option=()
[ "$script" = - ] || script_option=(--script "$script")
simulator_pair_start "$ctlsim" "tools/ctlsim/fixtures/$fixture" --log-answers --pace "${script_option[@]}"
trap 'xvfb_stop; simulator_pair_stop' EXIT
[ -n "$out" ] || out="$work"
mkdir -p "$out"

echo "Polling under callgrind for $seconds s after setup ($build, $fixture, $script)..."
status=0
valgrind --tool=callgrind --collect-atstart=no --separate-threads=no \
  --callgrind-out-file="$out/callgrind.out" "$shellbench" --port "$program_port" --seconds "$seconds" \
  --warmup 5 --log "$work/requests.log" >"$out/result" 2>"$out/valgrind.log" || status=$?
value() { awk -v key="$1" '$1 == key { print $2 }' "$out/result"; }
instructions=$(callgrind_annotate "$out/callgrind.out" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
answers=$(value gaps)
if [ -z "$instructions" ] || [ -z "$answers" ] || [ "$answers" -eq 0 ]; then
  echo "callgrind_polling: no figures (see $out/valgrind.log)" >&2
  cat "$out/result" >&2
  exit 1
fi
echo "Result: $answers answers, $instructions instructions, $((instructions / answers)) per answer;" \
  "processing added to the 250 ms + 50 ms under callgrind: median $(value added-median-ms) ms"
exit "$status"
