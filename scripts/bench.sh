#!/usr/bin/env bash
# Runs every benchmark program and merges their JSON into BUILD/bench-results.json.
set -euo pipefail
BUILD_DIR=${1:-build}
out="$BUILD_DIR/bench-results.json"
parts=()
# Programs that draw need a display; without one they run on a virtual one.
wrap=()
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  wrap=("$(dirname "$0")/virtual-display.sh")
fi
for b in "$BUILD_DIR"/bench/*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  json="$BUILD_DIR/bench-$(basename "$b").json"
  echo "== $(basename "$b")"
  "${wrap[@]}" "$b" --benchmark_out="$json" --benchmark_out_format=json
  parts+=("$json")
done
python3 - "$out" "${parts[@]}" <<'PY'
import json, sys
out, parts = sys.argv[1], sys.argv[2:]
merged = {"context": None, "benchmarks": []}
for p in parts:
    with open(p) as f:
        d = json.load(f)
    merged["context"] = merged["context"] or d.get("context")
    merged["benchmarks"] += d.get("benchmarks", [])
with open(out, "w") as f:
    json.dump(merged, f, indent=1)
print("wrote", out)
PY
