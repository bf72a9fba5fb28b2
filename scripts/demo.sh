#!/usr/bin/env bash
# ./run demo: builds the Release client and sandbox (build-release/, no sanitizers) where
# missing, starts the local sandbox with its sample data and the classrooms' live stream
# (scripts/live.sh), runs the client against it as a
# returning user through the tour script (the four tabs in turn) and leaves a PNG and a
# screen-tree dump per step in demo-out/; then renders the widget sheet into demo-out/sheet/.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
export BUILD_DIR=${DEMO_BUILD_DIR:-$ROOT/build-release} BUILD_TYPE=Release QUORVEL_SANITIZE=OFF
OUT=${DEMO_OUT:-$ROOT/demo-out}
TOUR=${DEMO_TOUR:-$ROOT/scripts/demo-tour.txt}

"$ROOT/run" build --target quorvel quorvel-sandbox quorvel-widget-sheet quorvel-im-peer

rm -rf "$OUT"
mkdir -p "$OUT/shots"
HOME_DIR="$OUT/home"

# shellcheck source=scripts/sandbox.sh
source "$ROOT/scripts/sandbox.sh"
# shellcheck source=scripts/live.sh
source "$ROOT/scripts/live.sh"
trap 'stop_sandbox; stop_live_stream' EXIT
start_live_stream "$OUT/live"
start_sandbox "$OUT/sandbox.log" || exit 1

# A fresh install: the tour's first block walks the intro page and the interest picker.
mkdir -p "$HOME_DIR"
# The phone's saved photos hold the sample pictures the tour picks by name, wherever it runs from.
ALBUM="$HOME_DIR/Media/Photos/Camera Roll"
mkdir -p "$ALBUM"
for picture in teacher/album-blackboard qa/question-2 forum/photo-1 forum/photo-2 forum/photo-3 photo/classroom \
  photo/lesson; do
  cp "$BUILD_DIR/built-resources/pictures/$picture.png" "$ALBUM/"
done

# The other party of the chats: 王老师 in the IM library of a second process, answering texts.
"$BUILD_DIR/demo/im-peer/quorvel-im-peer" --home "$OUT/peer-home" --token demo-teacher-880001 --user 880001 \
  --role 0 --name 王老师 >"$OUT/im-peer.log" 2>&1 &
PEER_PID=$!
trap 'kill "$PEER_PID" "$SANDBOX_PID" 2>/dev/null || true; wait "$PEER_PID" "$SANDBOX_PID" 2>/dev/null || true; stop_live_stream' EXIT

# One run of the tour against the sandbox, its progress on the terminal (a line per section: the
# line reached and the shots so far), the main loop's long turns in STALLS: tour HOME SHOTS LOG STALLS.
tour() {
  local home=$1 shots=$2 log=$3 stalls=$4 pid result=0
  QUORVEL_runloop_stallRecord="$stalls" "$BUILD_DIR/app/quorvel" --env custom --base-url "$API" --home "$home" --script "$TOUR" \
    --shots "$shots" >"$log" 2>&1 &
  pid=$!
  tail -n +1 -f --pid="$pid" "$log" 2>/dev/null | grep --line-buffered '^tour: ' | sed -u 's/^tour: /demo: /' || true
  wait "$pid" || result=$?
  return "$result"
}

status=0
# The main loop's long turns, each run's in a file of its own (printed after the tour).
tour "$HOME_DIR" "$OUT/shots" "$OUT/quorvel.log" "$OUT/stalls.txt" || status=$?
# DEMO_ROUNDS=N runs the tour N times on this one sandbox, each further round as a fresh install
# in $OUT/round-<n>/, as a second demo against a used marketplace would.
round=2
while [ "$status" -eq 0 ] && [ "$round" -le "${DEMO_ROUNDS:-1}" ]; do
  echo "demo: round $round on the same sandbox"
  mkdir -p "$OUT/round-$round/home/Media/Photos"
  cp -r "$ALBUM" "$OUT/round-$round/home/Media/Photos/"
  tour "$OUT/round-$round/home" "$OUT/round-$round/shots" "$OUT/round-$round/quorvel.log" "$OUT/round-$round/stalls.txt" || {
    status=$?
    cp "$OUT/round-$round/quorvel.log" "$OUT/quorvel.log"
  }
  round=$((round + 1))
done

# A second start of the same install: the launch ad the first start cached shows its countdown.
if [ "$status" -eq 0 ]; then
  QUORVEL_runloop_stallRecord="$OUT/stalls-second-start.txt" \
  "$BUILD_DIR/app/quorvel" --env custom --base-url "$API" --home "$HOME_DIR" \
    --script "$ROOT/scripts/demo-tour-second-start.txt" --shots "$OUT/shots" >"$OUT/quorvel-second-start.log" 2>&1 ||
    status=$?
  [ "$status" -eq 0 ] || cp "$OUT/quorvel-second-start.log" "$OUT/quorvel.log"
fi

kill "$PEER_PID" 2>/dev/null || true
wait "$PEER_PID" 2>/dev/null || true
stop_sandbox
stop_live_stream
trap - EXIT

if [ "$status" -ne 0 ]; then
  echo "demo: the client failed (exit $status); its log:" >&2
  tail -n 40 "$OUT/quorvel.log" >&2
  # The step that failed, named last whatever the log's tail held.
  failed=$(grep -a '^quorvel: .*: line [0-9]*: ' "$OUT/quorvel.log" | tail -n 1 || true)
  echo "demo: failed step: ${failed:-none named (the client ended on its own; see $OUT/quorvel.log)}" >&2
  exit "$status"
fi
# The home is the user's alone, as an app's sandbox is: nothing in it readable by others.
shared=$(find "$HOME_DIR" ! -type l \( -perm /g+rwx -o -perm /o+rwx \) | head -n 5)
if [ -n "$shared" ]; then
  echo "demo: files of the client's home that others can read:" >&2
  echo "$shared" | sed 's/^/  /' >&2
  exit 1
fi
echo "demo: screenshots and screen dumps in $OUT/shots:"
ls -1 "$OUT/shots" | sed 's/^/  /'
# The main thread's turns: how many went over a frame and over 50 ms, and the ten longest with
# what ran in them (every long turn is in the file).
for f in "$OUT/stalls.txt" "$OUT/stalls-second-start.txt"; do
  [ -s "$f" ] || continue
  echo "demo: $(basename "$f" .txt): $(head -n 1 "$f")"
  awk 'NR > 1 && /^ *[0-9.]+ ms  step:/ { if (++n > 10) exit } NR > 1 { print "  " $0 }' "$f"
done
# Images with no row in resources/images/images.txt show as placeholders: say how many.
echo "demo: placeholders drawn in the screenshots: $(sed -n 's/^placeholders //p' "$OUT/quorvel.log")"
# The census of the screens the tour showed: the built screen keys no screenshot showed.
sed -n 's/^screens /demo: screens /p' "$OUT/quorvel.log"
# The widget kit's sheet: a page per widget group, with the sandbox's pictures.
if ! "$BUILD_DIR/demo/widget-sheet/quorvel-widget-sheet" --out "$OUT/sheet" >"$OUT/sheet.log" 2>&1; then
  echo "demo: the widget sheet failed; its log:" >&2
  tail -n 40 "$OUT/sheet.log" >&2
  exit 1
fi
echo "demo: the widget sheet in $OUT/sheet: $(cd "$OUT/sheet" && ls -1 *.png | tr '\n' ' ')"
echo "demo: client log $OUT/quorvel.log, sandbox log $OUT/sandbox.log, client home $OUT/home"
