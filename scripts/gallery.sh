#!/usr/bin/env bash
# Draws every stunt level (0-39) into BUILD/gallery: one PNG per level, the whole course from high
# up beside a chase view at its set piece, and BUILD/gallery/index.html with them all.
set -euo pipefail
BUILD_DIR=${1:-build}
wrap=()
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  wrap=("$(dirname "$0")/virtual-display.sh")
fi
"${wrap[@]}" "$BUILD_DIR/quillhaven-levelcheck" --gallery "$BUILD_DIR/gallery" 0-39
echo "gallery: $BUILD_DIR/gallery/index.html"
