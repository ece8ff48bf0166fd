#!/usr/bin/env bash
# Resident memory over a long run: the real main window (tools/shellbench) drawing on an X server of its
# own (Xvfb) polls the controller simulator (paced at the line speed) with a screen kept alive (by default
# the gauge screen with its needles swinging and a fault pulsing). The growth counts from a minute after
# the first repaint, once the screens have drawn everything and filled their caches.
# Target: growth < 1024 kB over the run.
#   bench/memory_growth.sh [BUILD_DIR] [MINUTES] [FIXTURE] [SCRIPT]
#   defaults: build-release, 20, q71jaxe_ext.txt, tools/ctlsim/scripts/gauges_alive.txt
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
minutes=${2:-20}
fixture=${3:-q71jaxe_ext.txt}
script=${4:-tools/ctlsim/scripts/gauges_alive.txt}
source tools/scripts/bench.sh
bench_start "$build" shellbench ctlsim

results=$(mktemp -d /tmp/telvaro-memory-bench.XXXXXX)
bench_load
echo "Polling under Xvfb for $minutes min after setup ($build, $fixture, $script)..."
status=0
bench_window "$fixture" "$script" $((minutes * 60)) --rss-every 60 --settle 60 | tee "$results/run" ||
  status=$?
value() { awk -v key="$1" '$1 == key { print $2 }' "$results/run"; }
echo "Result (resident memory $(value rss-start-kb) kB after setup, $(value rss-settled-kb) kB a minute after" \
  "the first repaint, $(value rss-end-kb) kB at the end, at most $(value rss-max-kb) kB):"
bench_check "resident memory growth over $minutes min" "$(value rss-growth-kb)" 1024 kB
rm -rf "$results"
bench_end memory_growth "$status"
