#!/usr/bin/env bash
# The session benchmark's run: the sandbox with the demo's sample data, then one client process
# that signs in (the demo tour's first blocks), walks the forum's first-use guide once and runs
# the main roads (roads.txt) LOOPS times. After each loop the client's resident memory is read
# (the loop ends on a screenshot and a pause, which the reading waits for); at the end its peak.
# Prints "loop N KB" lines and "peak KB". Usage: session.sh BUILD_DIR OUT_DIR LOOPS
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD_DIR=$1 OUT=$2 LOOPS=$3
rm -rf "$OUT"
mkdir -p "$OUT/shots" "$OUT/home"
# shellcheck source=scripts/sandbox.sh
source "$ROOT/scripts/sandbox.sh"
trap stop_sandbox EXIT
start_sandbox "$OUT/sandbox.log" >&2 || exit 1

TOUR=$OUT/tour.txt
{
  # The fresh install's intro, the tabs, the web pages and the sign-in, as the demo tour walks
  # them: found by the tour's section comments, so the tour may grow around them.
  awk 'NR == 1 { on = 1 } /^# Routing:/ { on = 0 } /^# Web pages:/ { on = 1 } /^# Teacher detail:/ { on = 0 } on' \
    "$ROOT/scripts/demo-tour.txt" | grep -v -E '^(screenshot|dump)'
  # The forum's first-use guide, once.
  printf '%s\n' 'tap "发现"' 'wait 0.5' 'tap "社区"' 'until "小学数学交流"' 'wait 1' 'tap 187 600' 'wait 0.5' \
    'tap 187 600' 'wait 0.5' 'back' 'wait 0.5' 'tap "首页"' 'wait 0.5'
  for i in $(seq 1 "$LOOPS"); do
    cat "$ROOT/bench/session/roads.txt"
    printf 'screenshot loop-%d.png\nwait 1.5\n' "$i"
  done
  printf 'wait 1\n'
} >"$TOUR"

"$BUILD_DIR/app/quorvel" --env custom --base-url "$API" --home "$OUT/home" --script "$TOUR" \
  --shots "$OUT/shots" >"$OUT/quorvel.log" 2>&1 &
CLIENT=$!
rss() { sed -n "s/^$2:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$1/status" 2>/dev/null; }
peak=0
for i in $(seq 1 "$LOOPS"); do
  while [ ! -e "$OUT/shots/loop-$i.png" ]; do
    kill -0 "$CLIENT" 2>/dev/null || { echo "the client ended before loop $i; its log's end:" >&2; tail -n 5 "$OUT/quorvel.log" >&2; exit 1; }
    sleep 0.1
  done
  sleep 0.5
  echo "loop $i $(rss "$CLIENT" VmRSS)"
  peak=$(rss "$CLIENT" VmHWM)
done
echo "peak $peak"
wait "$CLIENT"
