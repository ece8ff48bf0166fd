#!/usr/bin/env bash
# The parameters page of every model as a technician meets it: each page built in a fresh process (built
# hidden, the limits and the values pushed, shown at the first visit of the tab), drawn on an X server of
# its own (Xvfb), RUNS processes a fixture (bench/params_page_bench.cpp). Prints each fixture's median and
# slowest run beside the targets: build and first show together < 150 ms, the values pushed < 20 ms (the
# median is compared). A fixture whose page cannot be built fails the bench.
#   bench/params_page.sh [BUILD_DIR] [RUNS] [FIXTURE...]     defaults: build-release, 5, every model's
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
runs=${2:-5}
shift 2 || shift $#
fixtures=("$@")
# One model's fixture for each page the program builds.
[ ${#fixtures[@]} -gt 0 ] || fixtures=(q71jax.txt q71mirk_params.txt q71jaxe_quor.txt orvane200_2.txt
  q71vanta.txt q71jax_11.txt q71jaxe.txt q71jaxe_ext.txt q71mirk300_ext.txt q71mirk300_vanta.txt
  orvane200.txt orvane_zuvix.txt)
source tools/scripts/bench.sh
bench_start "$build" params_page_bench
program=$(find "$build" -name params_page_bench -type f -perm -u+x | head -1)
bench_load

# The median and the largest of a column of figures.
median_max() { sort -g | awk '{ v[NR] = $1 } END { printf "%s %s\n", v[int((NR + 1) / 2)], v[NR] }'; }

status=0
echo "Per fixture, $runs fresh processes: median (slowest)"
for fixture in "${fixtures[@]}"; do
  figures=
  for _ in $(seq "$runs"); do
    if ! line=$("$program" "$fixture"); then
      echo "  $fixture: the page was not built and shown (see above)" >&2
      status=1
      continue 2
    fi
    figures+="$line"$'\n'
  done
  read -r show show_max < <(awk 'NF { print $3 + $7 }' <<<"$figures" | median_max)
  read -r push push_max < <(awk 'NF { print $5 }' <<<"$figures" | median_max)
  bench_check "$fixture build + first show (slowest $show_max)" "$show" 150 ms
  bench_check "$fixture values pushed (slowest $push_max)" "$push" 20 ms
done
bench_end params_page "$status"
