#!/usr/bin/env bash
# make fuzz: builds the libFuzzer targets with clang in their own build directory and runs each
# for SECONDS (default 60) from its seed corpus under tests/fuzz/corpus/. New inputs the fuzzer
# finds go to BUILD_DIR/corpus/ (the repository's seeds stay small); a crash leaves its input in
# BUILD_DIR/findings/ and fails the run. Prints each target's executions and coverage.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build-fuzz}
SECONDS_EACH=${2:-60}
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DQH_FUZZ=ON >/dev/null
fi
cmake --build "$BUILD_DIR" -j"$(nproc)" --target fuzz_targets

status=0
summary=""
for seeds in tests/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  bin="$BUILD_DIR/fuzz/$name"
  work="$BUILD_DIR/corpus/$name"
  findings="$BUILD_DIR/findings/$name"
  mkdir -p "$work" "$findings"
  log="$BUILD_DIR/fuzz-$name.log"
  echo "fuzz: $name for ${SECONDS_EACH}s"
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
       "$bin" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$findings/" "$work" "$seeds" >"$log" 2>&1; then
    echo "fuzz: $name FOUND A FAULT (log: $log, input: $findings/)"
    tail -30 "$log"
    status=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || echo "cov: ?")
  summary+=$(printf '%-16s %12s executions  %s\n' "$name" "$runs" "$cov")$'\n'
done
printf '\nfuzz summary (%ss each):\n%s' "$SECONDS_EACH" "$summary"
exit $status
