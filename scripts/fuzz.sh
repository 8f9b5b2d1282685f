#!/usr/bin/env bash
# Builds the fuzz preset (clang-14, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) and runs
# every fuzz target, all at once, for the given number of seconds (default 60) over a copy of its seed corpus
# in fuzz/corpus/<target>/. CI runs it briefly, so that a target that no longer builds or runs shows there.
# Inputs that crash land in build/fuzz/findings/<target>/; new interesting inputs stay in the copy,
# build/fuzz/work/<target>/, and are not added to the repository.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: scripts/fuzz.sh [seconds per target, default 60]" >&2
  exit 2
fi

# The fuzz build needs clang-14 and its runtime libraries (libFuzzer and the sanitizers).
bash scripts/setup.sh clang-14 libclang-rt-14-dev

cmake --preset fuzz >/dev/null
bash scripts/timed-build.sh build/fuzz --preset fuzz --target vexa_fuzzers

# The targets run side by side, each in one process of its own, so that the run takes the time of one.
targets=()
pids=()
for corpus in fuzz/corpus/*/; do
  target="$(basename "$corpus")"
  binary="build/fuzz/fuzz/$target"
  work="build/fuzz/work/$target"
  findings="build/fuzz/findings/$target"
  rm -rf "$work"
  mkdir -p "$work" "$findings"
  cp -R "$corpus". "$work/"
  # A target's dictionary, when it has one, names the values worth trying in its input.
  dictionary=()
  if [ -f "fuzz/$target.dict" ]; then
    dictionary=(-dict="fuzz/$target.dict")
  fi
  echo "== $target for $seconds s"
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    "${dictionary[@]}" -artifact_prefix="$findings/" "$work" 2>"build/fuzz/$target.log" &
  targets+=("$target")
  pids+=("$!")
done

status=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if ! wait "${pids[$i]}"; then
    echo "$target found a problem: see build/fuzz/$target.log and build/fuzz/findings/$target/" >&2
    tail -40 "build/fuzz/$target.log" >&2
    status=1
  else
    echo "== $target"
    grep -E '^stat::(number_of_executed_units|new_units_added)' "build/fuzz/$target.log" || true
  fi
done
exit "$status"
