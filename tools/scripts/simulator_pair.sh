# Sourced by ./run demo and the bench scripts: the controller simulator on one end of a socat pty pair, in a temporary
# folder that goes away, with the two processes, when the sourcing script exits.
#   simulator_pair_start CTLSIM FIXTURE [CTLSIM_OPTION...]
# Returns 0 once the simulator serves. Sets $work (the folder: requests.log, ctlsim.out, ctlsim.err,
# socat.log, and room for the caller's own files) and $program_port (the pty device the program under
# measure opens). When the pair or the simulator does not come up, prints why (the simulator's own words
# when it has any) on standard error and returns 1, so the caller never runs against nothing.

simulator_pair_start() {
  local ctlsim=$1 fixture=$2
  shift 2
  work=$(mktemp -d /tmp/telvaro-bench.XXXXXX)
  simulator_pair_pids=()
  program_port=
  trap simulator_pair_stop EXIT

  socat -d -d pty,raw,echo=0,link="$work/controller" pty,raw,echo=0,link="$work/program" \
    2>"$work/socat.log" &
  simulator_pair_pids+=($!)
  for _ in $(seq 100); do [ -e "$work/controller" ] && [ -e "$work/program" ] && break; sleep 0.05; done
  if ! [ -e "$work/controller" ] || ! [ -e "$work/program" ]; then
    echo "The virtual serial pair (socat) did not start:" >&2
    cat "$work/socat.log" >&2
    return 1
  fi
  "$ctlsim" --device "$work/controller" --fixture "$fixture" --log "$work/requests.log" "$@" \
    >"$work/ctlsim.out" 2>"$work/ctlsim.err" &
  local sim=$!
  simulator_pair_pids+=($sim)
  for _ in $(seq 100); do
    grep -q serving "$work/ctlsim.out" 2>/dev/null && break
    kill -0 "$sim" 2>/dev/null || break
    sleep 0.05
  done
  if ! grep -q serving "$work/ctlsim.out" 2>/dev/null; then
    echo "The controller simulator did not start:" >&2
    cat "$work/ctlsim.err" "$work/ctlsim.out" >&2
    return 1
  fi
  program_port=$(readlink -f "$work/program")
}

simulator_pair_stop() {
  local pid
  # The links go first: a link left behind names a pty number the system soon hands to another pair.
  rm -f "$work/controller" "$work/program"
  for pid in "${simulator_pair_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # SIGTERM lets them clean up; one still there after three seconds is killed.
  for pid in "${simulator_pair_pids[@]}"; do
    for _ in $(seq 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
