#!/usr/bin/env bash
# Runs `cmake --build` with the given arguments and prints the build's wall time, its CPU time and its ten
# slowest steps (from ninja's log), so that a unit that grew slow shows. Usage:
#   scripts/timed-build.sh <build folder> <cmake --build arguments...>
# It exits with the build's status.
set -euo pipefail

if [ "$#" -lt 1 ]; then
  echo "usage: scripts/timed-build.sh <build folder> <cmake --build arguments...>" >&2
  exit 2
fi
folder="$1"
shift

# Sets children_cpu to the CPU seconds, user plus system, of the finished children of this shell. `times`
# must run in this shell itself: a pipe or a command substitution would run it in a subshell of its own.
children_cpu_seconds() {
  times >"$times_file"
  children_cpu="$(awk 'NR == 2 {
    total = 0
    for (i = 1; i <= NF; i++) {
      split($i, ms, "m")
      sub("s", "", ms[2])
      total += ms[1] * 60 + ms[2]
    }
    printf "%.0f", total
  }' "$times_file")"
}

log="$folder/.ninja_log"
earlier="$(mktemp)"
times_file="$(mktemp)"
trap 'rm -f "$earlier" "$times_file"' EXIT
# The log keeps the steps of earlier builds too: only the lines this build adds are its own.
if [ -f "$log" ]; then
  cp "$log" "$earlier"
fi
children_cpu_seconds
cpu_before=$children_cpu
start="$(date +%s)"
status=0
cmake --build "$@" || status=$?
wall=$(($(date +%s) - start))
children_cpu_seconds

echo "== Build of $folder: $((wall / 60)) m $((wall % 60)) s wall, $((children_cpu - cpu_before)) CPU-seconds"
if [ -f "$log" ]; then
  echo "== Its ten slowest steps (seconds):"
  awk -F '\t' 'FILENAME == ARGV[1] { seen[$0] = 1; next }
               !/^#/ && !($0 in seen) { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$earlier" "$log" |
    sort -rn | head -n 10
fi
exit "$status"
