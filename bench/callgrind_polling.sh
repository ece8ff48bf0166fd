#!/usr/bin/env bash
# Instruction counts of the whole program while it polls, for comparing builds: the real main window
# (tools/shellbench, drawing on an X server of its own, Xvfb) under callgrind against the controller
# simulator (answers paced at the line speed); the X server's own work is not counted. Only the measured
# polling is counted (not setup, nor the first five seconds of polling, which build the status screen and
# draw it once). Reports the instructions per answer, repeatable to a percent or so for the same binary
# and script, unlike processor percentages on a shared machine. The profile stays in OUT_DIR for
# callgrind_annotate. Installs valgrind when missing, and builds shellbench again when it was built before
# valgrind was there; a run that gives no figure exits non-zero and says why.
#   bench/callgrind_polling.sh [BUILD_DIR] [SECONDS] [FIXTURE] [SCRIPT] [OUT_DIR]
#   defaults: build-release, 20, q71jax.txt, bench_still.txt, a temporary folder; FIXTURE and SCRIPT each
#   a path (tools/ctlsim/fixtures/q71jax.txt) or a name of tools/ctlsim/fixtures/ or tools/ctlsim/scripts/;
#   SCRIPT "-" plays no script (the fixture as it is)
# For example, the status tab alive:
#   bench/callgrind_polling.sh build-release 20 tools/ctlsim/fixtures/q71vanta.txt tools/ctlsim/scripts/bench_alive.txt
# and the gauge screen alive:
#   bench/callgrind_polling.sh build-release 20 tools/ctlsim/fixtures/q71jaxe_ext.txt tools/ctlsim/scripts/gauges_alive.txt
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-20}
out=${5:-}
ctlsim="$build/tools/ctlsim/ctlsim"
shellbench="$build/tools/shellbench/shellbench"
source tools/scripts/bench.sh
fixture=$(bench_fixture "${3:-q71jax.txt}")
script=$(bench_script "${4:-bench_still.txt}")
if ! command -v valgrind >/dev/null; then
  source tools/scripts/deps.sh
  telvaro_install_deps valgrind
fi
bench_build "$build" shellbench ctlsim

# shellbench switches callgrind's counting on and off around the measured polling only when it was
# compiled with valgrind's header; compiled before valgrind was installed, it never switches it on and
# callgrind counts nothing. Ninja's record of the headers each object read tells the two apart.
object=tools/shellbench/CMakeFiles/shellbench.dir/main.cpp.o
read_valgrind_header() { ninja -C "$build" -t deps "$object" 2>/dev/null | grep -q 'valgrind/callgrind\.h'; }
if ! read_valgrind_header; then
  echo "shellbench was built without valgrind's header; building it again..."
  rm -f "$build/$object"
  cmake --build "$build" -j3 --target shellbench
  if ! read_valgrind_header; then
    echo "callgrind_polling: $build's shellbench is not built with <valgrind/callgrind.h> (is $build a Ninja" \
      "build, and the header in the include path?), so it cannot switch callgrind's counting on." >&2
    exit 1
  fi
fi

xvfb_start
trap xvfb_stop EXIT
source tools/scripts/simulator_pair.sh
script_option=()
[ "$script" = - ] || script_option=(--script "$script")
simulator_started=0
simulator_pair_start "$ctlsim" "$fixture" --log-answers --pace "${script_option[@]}" || simulator_started=$?
trap 'xvfb_stop; simulator_pair_stop' EXIT
if [ "$simulator_started" != 0 ]; then
  echo "callgrind_polling: stopped: nothing is measured without the controller simulator." >&2
  exit 1
fi
[ -n "$out" ] || out="$work"
mkdir -p "$out"

echo "Polling under callgrind for $seconds s after setup ($build, $fixture, $script)..."
status=0
valgrind --tool=callgrind --collect-atstart=no --separate-threads=no \
  --callgrind-out-file="$out/callgrind.out" "$shellbench" --port "$program_port" --seconds "$seconds" \
  --warmup 5 --log "$work/requests.log" >"$out/result" 2>"$out/valgrind.log" || status=$?
value() { awk -v key="$1" '$1 == key { print $2 }' "$out/result"; }
instructions=$(callgrind_annotate "$out/callgrind.out" 2>/dev/null |
  awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }') || true
answers=$(value gaps 2>/dev/null) || true
# No figure: why, and what the run left, since a temporary OUT_DIR goes with the script.
no_figure() {
  echo "callgrind_polling: no figure: $1." >&2
  cat "$out/result" >&2 || true
  tail -n 20 "$out/valgrind.log" >&2 || true
  exit 1
}
[[ "$instructions" =~ ^[0-9]+$ ]] && [ "$instructions" -gt 0 ] ||
  no_figure "callgrind counted no instruction of the measured polling (\"${instructions}\")"
[[ "$answers" =~ ^[0-9]+$ ]] && [ "$answers" -gt 0 ] || no_figure "the measured polling had no answer"
echo "Result: $answers answers, $instructions instructions, $((instructions / answers)) per answer;" \
  "processing added to the 250 ms + 50 ms under callgrind: median $(value added-median-ms) ms"
if [ "$status" != 0 ]; then
  echo "callgrind_polling: the window's run failed (status $status):" >&2
  grep '^shellbench:' "$out/valgrind.log" >&2 || true
fi
exit "$status"
