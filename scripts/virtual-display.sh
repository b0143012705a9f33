#!/usr/bin/env bash
# Runs one command on a virtual X display of its own and returns the command's exit code.
#   scripts/virtual-display.sh [--size WIDTHxHEIGHT] COMMAND [ARGS...]     (default 1280x720)
# Xvfb chooses a free display number itself (-displayfd) and says which once it accepts
# clients, so any number of these can start at the same moment, from any number of test runs,
# without two servers taking one number (choosing a number first and starting the server after
# races). Only this run's clients get in: the server takes a fresh cookie from a private file.
set -euo pipefail

size=1280x720
if [ "${1:-}" = "--size" ]; then
  size=$2
  shift 2
fi
if [ $# -eq 0 ] || ! [[ $size =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "usage: virtual-display.sh [--size WIDTHxHEIGHT] COMMAND [ARGS...]" >&2
  exit 2
fi
if ! command -v Xvfb >/dev/null; then
  echo "virtual-display.sh: Xvfb is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/qh-display.XXXXXX")
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# One cookie for any display number (family "wild", empty address and number): the number is
# not known before the server has chosen it.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$dir/auth"
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $cookie" | xauth -q -f "$dir/auth" nmerge -

mkfifo "$dir/ready"
Xvfb -displayfd 3 -auth "$dir/auth" -nolisten tcp -screen 0 "${size}x24" 3>"$dir/ready" 2>"$dir/server.log" &
server=$!
# The server writes its number when it is ready; if it dies first the pipe ends empty.
number=""
read -r number <"$dir/ready" || true
if ! [[ $number =~ ^[0-9]+$ ]]; then
  echo "virtual-display.sh: Xvfb did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi

status=0
DISPLAY=":$number" XAUTHORITY="$dir/auth" "$@" || status=$?
exit "$status"
