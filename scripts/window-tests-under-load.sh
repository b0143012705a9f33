#!/usr/bin/env bash
# Runs the window tests (ctest -L window) beside a busy loop on every core, ROUNDS times in a
# row (default 3), and fails when any round fails. Window runs step the game on its fixed clock,
# so a starved machine must give the same pictures, only later.
#   scripts/window-tests-under-load.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
BUILD_DIR=${1:-build}
ROUNDS=${2:-3}
cores=$(nproc)

hogs=()
stop_hogs() {
  for pid in "${hogs[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${hogs[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_hogs EXIT
for _ in $(seq "$cores"); do
  (while :; do :; done) &
  hogs+=($!)
done
echo "load: $cores busy loops started"

failed=0
for round in $(seq "$ROUNDS"); do
  echo "== round $round of $ROUNDS, before: $(uptime)"
  start=$(date +%s)
  if (cd "$BUILD_DIR" && ctest -L window -j"$cores" --output-on-failure); then
    result=passed
  else
    result=FAILED
    failed=1
  fi
  echo "== round $round: $result in $(( $(date +%s) - start )) s, after: $(uptime)"
done
exit "$failed"
