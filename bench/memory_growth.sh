#!/usr/bin/env bash
# Resident memory over a long run: the real main window (tools/shellbench) drawing on an X server of its
# own (Xvfb) polls the controller simulator (paced at the line speed) with a screen kept alive (by default
# the gauge screen with its needles swinging and a fault pulsing). The growth counts from a minute after
# the first repaint, once the screens have drawn everything and filled their caches, to the end: a run
# of MINUTES measures about MINUTES - 1, so it lasts two minutes at least.
# Target: growth < 1024 kB over the run.
#   bench/memory_growth.sh [BUILD_DIR] [MINUTES] [FIXTURE] [SCRIPT]
#   defaults: build-release, 20, q71jaxe_ext.txt, gauges_alive.txt; FIXTURE and SCRIPT each a path
#   (tools/ctlsim/fixtures/q71jaxe_ext.txt) or a name of tools/ctlsim/fixtures/ or tools/ctlsim/scripts/
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
minutes=${2:-20}
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -lt 2 ]; then
  echo "memory_growth: MINUTES must be a whole number of at least 2 (not \"$minutes\"): the growth counts" \
    "from a minute after the first repaint, so a shorter run has nothing to measure." >&2
  exit 2
fi
minutes=$((10#$minutes))
source tools/scripts/bench.sh
fixture=$(bench_fixture "${3:-q71jaxe_ext.txt}")
script=$(bench_script "${4:-gauges_alive.txt}")
bench_start "$build" shellbench ctlsim
bench_controller "$fixture" "$script"

results=$(mktemp -d /tmp/telvaro-memory-bench.XXXXXX)
bench_load
echo "Polling under Xvfb for $minutes min after setup ($build, $fixture, $script)..."
status=0
bench_window "$fixture" "$script" $((minutes * 60)) --rss-every 60 --settle 60 | tee "$results/run" ||
  status=$?
value() { awk -v key="$1" '$1 == key { print $2 }' "$results/run"; }
echo "Result (resident memory $(value rss-start-kb) kB after setup, $(value rss-settled-kb) kB a minute after" \
  "the first repaint, $(value rss-end-kb) kB at the end, at most $(value rss-max-kb) kB):"
bench_check "resident memory growth, minute 1 to $minutes" "$(value rss-growth-kb)" 1024 kB
rm -rf "$results"
bench_end memory_growth "$status"
