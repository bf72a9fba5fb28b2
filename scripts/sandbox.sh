# Sourced by demo.sh and app.sh: start_sandbox LOG starts quorvel-sandbox (from $BUILD_DIR) on a
# free loopback port with the demo's sample data (sandbox/data/demo-routes.json and every file of
# sandbox/data/routes/), and the IM service on a server of its own with the chats' sample accounts,
# group and history (sandbox/data/im/demo-im.json), writing its log to LOG; sets SANDBOX_PID, API,
# WS, IM_API and IM_WS and points every host the client knows at them (QUORVEL_* settings), so
# nothing leaves the machine. stop_sandbox ends it.

start_sandbox() {
  local log=$1
  local routes=(--routes "$ROOT/sandbox/data/demo-routes.json") file
  for file in "$ROOT"/sandbox/data/routes/*.json; do
    [ -e "$file" ] && routes+=(--routes "$file")
  done
  # The classrooms' stream, when start_live_stream (scripts/live.sh) has one.
  [ -n "${LIVE_PORT:-}" ] && routes+=(--live-port "$LIVE_PORT")
  "$BUILD_DIR/sandbox/quorvel-sandbox" --api --ws-port 0 "${routes[@]}" --im-port 0 \
    --im-data "$ROOT/sandbox/data/im/demo-im.json" >"$log" 2>&1 &
  SANDBOX_PID=$!
  API=""
  WS=""
  IM_API=""
  IM_WS=""
  local _
  for _ in $(seq 1 100); do
    API=$(sed -n 's/^http \(.*\)$/\1/p' "$log")
    WS=$(sed -n 's/^ws \(.*\)$/\1/p' "$log")
    IM_API=$(sed -n 's/^im http \(.*\)$/\1/p' "$log")
    IM_WS=$(sed -n 's/^im ws \(.*\)$/\1/p' "$log")
    [ -n "$API" ] && [ -n "$WS" ] && [ -n "$IM_API" ] && [ -n "$IM_WS" ] && break
    kill -0 "$SANDBOX_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$API" ] || [ -z "$WS" ] || [ -z "$IM_API" ] || [ -z "$IM_WS" ]; then
    echo "the sandbox did not start:" >&2
    cat "$log" >&2
    return 1
  fi
  local key scheme value
  while IFS=' ' read -r key scheme; do
    case "$scheme" in
      ws | wss) value=$WS ;;
      *) value=$API ;;
    esac
    # The pay service lives under a path of its own (sandbox/api/money/PayRoutes.h).
    case "$key" in pay.host.*) value=$API/pay ;; esac
    export "QUORVEL_${key//./_}=$value"
  done < <(sed -n 's/^ *"\([^"]*\)": *"\(https\?\|wss\?\):\/\/[^"]*".*/\1 \2/p' "$ROOT/resources/settings.json")
  # The IM hosts are the IM service's own server.
  local mode
  for mode in production beta test; do
    export "QUORVEL_im_apiBaseURL_$mode=$IM_API" "QUORVEL_im_socketURL_$mode=$IM_WS"
  done
  # The vendors' services, which hear how a payment in a vendor's app ended, are the sandbox's.
  export QUORVEL_vendor_payServiceUrl=$API/vendor
  # The web pages come from the sandbox, so the cookies the client sets for them name its host.
  local host=${API#*://}
  export QUORVEL_web_cookieDomain=${host%%[:/]*}
  # The camera looks at a teacher's QR card (the sandbox's picture of it).
  export QUORVEL_device_cameraPicture=$BUILD_DIR/built-resources/pictures/camera/teacher-880001-card.png
}

stop_sandbox() {
  kill "$SANDBOX_PID" 2>/dev/null || true
  wait "$SANDBOX_PID" 2>/dev/null || true
}
