#!/usr/bin/env bash
# ./run app [--scale N]: builds the Release client and sandbox (build-release/) where missing,
# starts the local sandbox with the demo's sample data, IM service included, and the classrooms'
# live stream (scripts/live.sh), and opens the
# client in a desktop window against it as a returning user. The window is the phone's screen
# (its points times the scale, 1 by default; 2 gives a sharp picture): the mouse is the finger,
# the wheel scrolls, the keyboard (and the desktop's input method) types. Closing the window
# ends the client. The home (app-out/home) is kept from run to run; its first run passes the
# intro pages headless, as a returning user has. Without a desktop display it stops at once.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${APP_BUILD_DIR:-$ROOT/build-release} BUILD_TYPE=Release QUORVEL_SANITIZE=OFF
OUT=${APP_OUT:-$ROOT/app-out}

scale=()
while [ $# -gt 0 ]; do
  case "$1" in
    --scale)
      [ $# -ge 2 ] || { echo "app: --scale needs a number" >&2; exit 2; }
      scale=(--scale "$2")
      shift 2
      ;;
    *) echo "usage: ./run app [--scale N]" >&2; exit 2 ;;
  esac
done
if [ -z "${DISPLAY:-}" ]; then
  echo "app: no desktop display (DISPLAY is not set); the client's window needs one to be seen" >&2
  exit 1
fi

"$ROOT/run" build --target quorvel quorvel-sandbox

mkdir -p "$OUT"
HOME_DIR="$OUT/home"
# shellcheck source=scripts/sandbox.sh
source "$ROOT/scripts/sandbox.sh"
# shellcheck source=scripts/live.sh
source "$ROOT/scripts/live.sh"
trap 'stop_sandbox; stop_live_stream' EXIT
start_live_stream "$OUT/live"
start_sandbox "$OUT/sandbox.log" || exit 1

if [ ! -d "$HOME_DIR/Library/Preferences" ]; then
  mkdir -p "$HOME_DIR"
  printf '%s\n' 'wait 1' 'tap #intro.enter' 'wait 1' 'dismiss' 'wait 1' >"$OUT/first-start.txt"
  "$BUILD_DIR/app/quorvel" --env custom --base-url "$API" --home "$HOME_DIR" --script "$OUT/first-start.txt" \
    --shots "$OUT" >"$OUT/first-start.log" 2>&1 || { echo "app: the first start failed; see $OUT/first-start.log" >&2; exit 1; }
fi

echo "app: the client's window is open; its log is $OUT/quorvel.log, the sandbox's $OUT/sandbox.log"
status=0
"$BUILD_DIR/app/quorvel" --env custom --base-url "$API" --home "$HOME_DIR" --window "${scale[@]}" \
  >"$OUT/quorvel.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { echo "app: the client ended with exit $status:" >&2; tail -n 20 "$OUT/quorvel.log" >&2; }
exit "$status"
