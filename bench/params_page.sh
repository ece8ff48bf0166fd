#!/usr/bin/env bash
# The parameters page of every model as the program handles it (built hidden, the limits and the values
# pushed, shown at the first visit of the tab), drawn on an X server of its own (Xvfb): runs
# params_page_bench (bench/params_page_bench.cpp), which prints each phase beside its target and fails
# when one is missed. Targets: build and first show together < 150 ms, the values pushed < 20 ms.
#   bench/params_page.sh [BUILD_DIR] [BENCHMARK_OPTION...]     default: build-release
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
shift || true
source tools/scripts/bench.sh
bench_start "$build" params_page_bench
bench_load
status=0
"$(find "$build" -name params_page_bench -type f -perm -u+x | head -1)" "$@" || status=$?
bench_load
exit "$status"
