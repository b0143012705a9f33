#!/usr/bin/env bash
# Makes the screenshots the AppStream metadata shows (packaging/screenshots/*.png, 1280x720)
# with the game's own --screenshot, each from a fresh data folder. Without a display the game
# draws on a virtual one.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="$(pwd)/${1:-build}/quillhaven"
OUT="$(pwd)/packaging/screenshots"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
mkdir -p "$OUT"
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
export SDL_AUDIODRIVER=dummy

shot() {
  local name=$1
  shift
  "$BIN" --width 1280 --height 720 --data-dir "$DATA/$name" --screenshot "$OUT/$name.png" "$@"
}
# No ad banners over the game.
shot level --ads none --scene GamePlay --level 5 --autopilot --skip-intro --after 10
shot race --ads none --scene GamePlay_Multiplayer --level 41 --autopilot --skip-intro --after 24
shot freedrive --ads none --scene GamePlay_FreeDrive --autopilot --after 20
shot garage --ads none --scene garage --after 1.5
echo "screenshots: $OUT"
