# Sourced by the bench scripts: an X server of their own, the build they measure, and the targets.
#   bench_build BUILD_DIR TARGET...   builds the targets in BUILD_DIR (Release) when one is missing
#   xvfb_start                        starts Xvfb (installed when missing, as ./run installs what it needs);
#                                     sets DISPLAY and $xvfb_pid; xvfb_stop ends it
#   bench_start BUILD_DIR TARGET...   all three: the build, a warning unless it is Release, and Xvfb until
#                                     the script exits
#   bench_fixture FIXTURE, bench_script SCRIPT
#                                     print the file's path: one given by path (from the checkout) as it is,
#                                     one given by name (q71jax.txt, gauges_alive.txt) from
#                                     tools/ctlsim/fixtures/ or tools/ctlsim/scripts/;
#                                     a SCRIPT "-" (none) stays "-"
#   bench_controller FIXTURE SCRIPT   starts the simulator of $build with them once, before anything is
#                                     measured; when it cannot start, prints its message and ends the script
#                                     with 1
#   bench_window FIXTURE SCRIPT SECONDS [SHELLBENCH_OPTION...]
#                                     the real main window of $build on that X server, polling the
#                                     simulator (paced, playing SCRIPT; "-" for none) for SECONDS after
#                                     setup; prints shellbench's report; fails without a simulator
#   bench_check NAME VALUE LIMIT UNIT prints the figure beside its target (VALUE < LIMIT) and notes a miss
#   bench_load                        prints the machine's load, for reading the figures beside it
#   bench_end NAME STATUS             prints the load again and exits: non-zero when a run failed (STATUS)
#                                     or a figure missed its target
# $bench_missed is 1 once a figure has missed its target; the script exits with it.

bench_missed=0

bench_build() {
  local build=$1
  shift
  local target missing=0
  for target in "$@"; do
    [ -n "$(find "$build" -name "$target" -type f -perm -u+x 2>/dev/null | head -1)" ] || missing=1
  done
  [ "$missing" = 0 ] && return 0
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j3 --target "$@"
}

bench_release_warning() {
  grep -q 'CMAKE_BUILD_TYPE:STRING=Release' "$1/CMakeCache.txt" ||
    echo "warning: $1 is not a Release build; figures will be pessimistic" >&2
}

bench_start() {
  build=$1
  bench_build "$@"
  bench_release_warning "$build"
  xvfb_start
  trap xvfb_stop EXIT
}

bench_file() {
  if [ "$2" = - ] || [[ "$2" == */* ]] || [ -e "$2" ]; then
    echo "$2"
  else
    echo "tools/ctlsim/$1/$2"
  fi
}
bench_fixture() { bench_file fixtures "$1"; }
bench_script() { bench_file scripts "$1"; }

bench_controller() {
  local script_option=()
  [ "$2" = - ] || script_option=(--script "$2")
  if ! (
    source tools/scripts/simulator_pair.sh
    simulator_pair_start "$build/tools/ctlsim/ctlsim" "$1" "${script_option[@]}"
  ); then
    echo "${0##*/}: stopped: nothing is measured without the controller simulator." >&2
    exit 1
  fi
}

bench_window() {
  local fixture=$1 script=$2 seconds=$3
  shift 3
  local script_option=()
  [ "$script" = - ] || script_option=(--script "$script")
  (
    source tools/scripts/simulator_pair.sh
    simulator_pair_start "$build/tools/ctlsim/ctlsim" "$fixture" --log-answers --pace "${script_option[@]}" ||
      exit 1
    "$build/tools/shellbench/shellbench" --port "$program_port" --seconds "$seconds" \
      --log "$work/requests.log" --xserver-pid "$xvfb_pid" "$@"
  )
}

xvfb_start() {
  if ! command -v Xvfb >/dev/null; then
    source tools/scripts/deps.sh
    telvaro_install_deps xvfb
  fi
  xvfb_dir=$(mktemp -d /tmp/telvaro-xvfb.XXXXXX)
  # Xvfb chooses a free display itself and writes its number once it accepts connections.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$xvfb_dir/display" ] && break; sleep 0.05; done
  if [ ! -s "$xvfb_dir/display" ]; then
    echo "bench: Xvfb did not start:" >&2
    cat "$xvfb_dir/log" >&2
    return 1
  fi
  export DISPLAY=":$(head -1 "$xvfb_dir/display")"
  export QT_QPA_PLATFORM=xcb
}

xvfb_stop() {
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "${xvfb_dir:-}"
  xvfb_pid=
}

bench_check() {
  local name=$1 value=$2 limit=$3 unit=$4 verdict
  if [ -z "$value" ]; then
    verdict="NO FIGURE"
    bench_missed=1
  elif awk -v v="$value" -v l="$limit" 'BEGIN { exit !(v < l) }'; then
    verdict=met
  else
    verdict=MISSED
    bench_missed=1
  fi
  printf '  %-44s %10s %-3s (target: < %s %s) %s\n' "$name" "${value:--}" "$unit" "$limit" "$unit" "$verdict"
}

bench_load() {
  echo "  machine load: $(uptime | sed 's/.*load average/load average/'), $(nproc) cores"
}

bench_end() {
  bench_load
  [ "$2" = 0 ] || echo "$1: a run failed (see above)" >&2
  exit $(($2 != 0 || bench_missed))
}
