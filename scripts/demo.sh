#!/usr/bin/env bash
# ./run demo: builds the Release client and sandbox (build-release/, no sanitizers) where
# missing, starts the local sandbox with its sample data, runs the client against it as a
# returning user through the tour script (the four tabs in turn) and leaves a PNG and a
# screen-tree dump per step in demo-out/; then renders the widget sheet into demo-out/sheet/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${DEMO_BUILD_DIR:-$ROOT/build-release} BUILD_TYPE=Release QUORVEL_SANITIZE=OFF
OUT=${DEMO_OUT:-$ROOT/demo-out}
TOUR=${DEMO_TOUR:-$ROOT/scripts/demo-tour.txt}

"$ROOT/run" build --target quorvel quorvel-sandbox quorvel-widget-sheet

rm -rf "$OUT"
mkdir -p "$OUT/shots"
HOME_DIR="$OUT/home"

# The sandbox on a free loopback port; it prints its addresses first. Each feature's sample
# data is a file of its own in sandbox/data/routes/.
ROUTES=(--routes "$ROOT/sandbox/data/demo-routes.json")
for file in "$ROOT"/sandbox/data/routes/*.json; do
  [ -e "$file" ] && ROUTES+=(--routes "$file")
done
"$BUILD_DIR/sandbox/quorvel-sandbox" --api --ws-port 0 "${ROUTES[@]}" >"$OUT/sandbox.log" 2>&1 &
SANDBOX_PID=$!
trap 'kill "$SANDBOX_PID" 2>/dev/null || true; wait "$SANDBOX_PID" 2>/dev/null || true' EXIT
API=""
WS=""
for _ in $(seq 1 100); do
  API=$(sed -n 's/^http \(.*\)$/\1/p' "$OUT/sandbox.log")
  WS=$(sed -n 's/^ws \(.*\)$/\1/p' "$OUT/sandbox.log")
  [ -n "$API" ] && [ -n "$WS" ] && break
  kill -0 "$SANDBOX_PID" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$API" ] || [ -z "$WS" ]; then
  echo "demo: the sandbox did not start:" >&2
  cat "$OUT/sandbox.log" >&2
  exit 1
fi

# Every host the client knows points at the sandbox, so nothing leaves the machine.
while IFS=' ' read -r key scheme; do
  case "$scheme" in
    ws | wss) value=$WS ;;
    *) value=$API ;;
  esac
  export "QUORVEL_${key//./_}=$value"
done < <(sed -n 's/^ *"\([^"]*\)": *"\(https\?\|wss\?\):\/\/[^"]*".*/\1 \2/p' "$ROOT/resources/settings.json")

# The web pages come from the sandbox, so the cookies the client sets for them name its host.
SANDBOX_HOST=${API#*://}
export QUORVEL_web_cookieDomain=${SANDBOX_HOST%%[:/]*}
# The camera looks at a teacher's QR card (the sandbox's picture of it).
export QUORVEL_device_cameraPicture=$BUILD_DIR/built-resources/pictures/camera/teacher-880001-card.png

# A fresh install: the tour's first block walks the intro page and the interest picker.
mkdir -p "$HOME_DIR"

status=0
"$BUILD_DIR/app/quorvel" --env custom --base-url "$API" --home "$HOME_DIR" --script "$TOUR" \
  --shots "$OUT/shots" >"$OUT/quorvel.log" 2>&1 || status=$?

# A second start of the same install: the launch ad the first start cached shows its countdown.
if [ "$status" -eq 0 ]; then
  "$BUILD_DIR/app/quorvel" --env custom --base-url "$API" --home "$HOME_DIR" \
    --script "$ROOT/scripts/demo-tour-second-start.txt" --shots "$OUT/shots" >"$OUT/quorvel-second-start.log" 2>&1 ||
    status=$?
  [ "$status" -eq 0 ] || cp "$OUT/quorvel-second-start.log" "$OUT/quorvel.log"
fi

kill "$SANDBOX_PID" 2>/dev/null || true
wait "$SANDBOX_PID" 2>/dev/null || true
trap - EXIT

if [ "$status" -ne 0 ]; then
  echo "demo: the client failed (exit $status); its log:" >&2
  tail -n 40 "$OUT/quorvel.log" >&2
  # The step that failed, named last whatever the log's tail held.
  failed=$(grep -a '^quorvel: .*: line [0-9]*: ' "$OUT/quorvel.log" | tail -n 1 || true)
  echo "demo: failed step: ${failed:-none named (the client ended on its own; see $OUT/quorvel.log)}" >&2
  exit "$status"
fi
echo "demo: screenshots and screen dumps in $OUT/shots:"
ls -1 "$OUT/shots" | sed 's/^/  /'
# Images with no row in resources/images/images.txt show as placeholders: say how many.
echo "demo: placeholders drawn in the screenshots: $(sed -n 's/^placeholders //p' "$OUT/quorvel.log")"
# The widget kit's sheet: a page per widget group, with the sandbox's pictures.
if ! "$BUILD_DIR/demo/widget-sheet/quorvel-widget-sheet" --out "$OUT/sheet" >"$OUT/sheet.log" 2>&1; then
  echo "demo: the widget sheet failed; its log:" >&2
  tail -n 40 "$OUT/sheet.log" >&2
  exit 1
fi
echo "demo: the widget sheet in $OUT/sheet: $(cd "$OUT/sheet" && ls -1 *.png | tr '\n' ' ')"
echo "demo: client log $OUT/quorvel.log, sandbox log $OUT/sandbox.log, client home $OUT/home"
