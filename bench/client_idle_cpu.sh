#!/usr/bin/env bash
# Processor use of the Modbus client alone while connected and polling: a poller (tools/pollbench, no
# window) reads the status block from the controller simulator over a socat pty pair, a quarter of a
# second after each answer, and reports its CPU time (user + system) over the wall time, as a share of
# one core. The simulator sends each answer at the line speed (--pace), as a real controller does, so the
# poller wakes for the bytes as they come rather than once per answer.
# Target: < 1 % of one core (a paced line costs any Modbus master some tenths of a percent).
#   bench/client_idle_cpu.sh [BUILD_DIR] [SECONDS]     defaults: build-release, 120
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
seconds=${2:-120}
source tools/scripts/bench.sh
source tools/scripts/simulator_pair.sh
bench_build "$build" ctlsim pollbench
bench_release_warning "$build"
simulator_pair_start "$build/tools/ctlsim/ctlsim" tools/ctlsim/fixtures/q71jax.txt --pace

bench_load
echo "Polling the status block for $seconds s ($build)..."
"$build/tools/pollbench/pollbench" --port "$program_port" --seconds "$seconds" | tee "$work/result"
value() { awk -v key="$1" '$1 == key { print $2 }' "$work/result"; }
echo "Result ($(value answers) answers, $(value no-answers) without an answer):"
bench_check "poller alone, paced line" "$(value cpu-percent)" 1 %
bench_load
exit "$bench_missed"
