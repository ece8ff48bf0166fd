#!/usr/bin/env bash
# Processor use of the Modbus client while connected and polling: a poller (tools/pollbench) reads the
# status block from the controller simulator over a socat pty pair, a quarter of a second after each
# answer, and reports its CPU time (user + system) over the wall time, as a percentage of one core.
# Builds nothing: run ./run (or build ctlsim and pollbench) first.
#   bench/client_idle_cpu.sh [BUILD_DIR] [SECONDS]     defaults: build-release, 20
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-20}
ctlsim="$build/tools/ctlsim/ctlsim"
pollbench="$build/tools/pollbench/pollbench"
for program in "$ctlsim" "$pollbench"; do
  [ -x "$program" ] || { echo "missing $program; build it first (./run builds $build)" >&2; exit 1; }
done

source tools/scripts/simulator_pair.sh
simulator_pair_start "$ctlsim" tools/ctlsim/fixtures/q71jax.txt

echo "Polling the status block for $seconds s ($build)..."
"$pollbench" --port "$program_port" --seconds "$seconds" | tee "$work/result"
cpu=$(awk '$1 == "cpu-percent" { print $2 }' "$work/result")
answers=$(awk '$1 == "answers" { print $2 }' "$work/result")
echo "Result: $answers answers in $seconds s; poller processor use $cpu % of one core (goal: well under 1 %)"
