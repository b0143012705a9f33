#!/usr/bin/env bash
# Draws every stunt level (0-39) into BUILD/gallery: one PNG per level, the whole course from high
# up beside a chase view at its set piece, and BUILD/gallery/index.html with them all.
set -euo pipefail
BUILD_DIR=${1:-build}
wrap=()
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  wrap=(xvfb-run -a -s "-screen 0 1280x720x24")
fi
"${wrap[@]}" "$BUILD_DIR/quillhaven-levelcheck" --gallery "$BUILD_DIR/gallery" 0-39
echo "gallery: $BUILD_DIR/gallery/index.html"
