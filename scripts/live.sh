# Sourced by demo.sh and app.sh: start_live_stream DIR starts nginx with its RTMP module on a free
# loopback port (configuration, logs and pid in DIR) and ffmpeg publishing a short test pattern
# with a tone to its stream "lesson", looped for as long as it runs; sets LIVE_PORT (the sandbox
# names it to the sample classrooms), LIVE_NGINX_PID and LIVE_FFMPEG_PID. stop_live_stream ends
# both. Without nginx, its module or ffmpeg it says so and leaves LIVE_PORT empty: the classrooms
# then hear that there is no stream.

start_live_stream() {
  local dir=$1 module=/usr/lib/nginx/modules/ngx_rtmp_module.so attempt port
  LIVE_PORT="" LIVE_NGINX_PID="" LIVE_FFMPEG_PID=""
  if ! command -v nginx >/dev/null || ! command -v ffmpeg >/dev/null || [ ! -e "$module" ]; then
    echo "live: nginx with its RTMP module and ffmpeg are needed for a classroom that plays (./run setup)" >&2
    return 0
  fi
  mkdir -p "$dir/logs"
  # Ten seconds of pattern and tone, made once per run and looped.
  ffmpeg -v error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=10" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=10" -c:v libx264 -preset ultrafast -tune zerolatency \
    -g 25 -pix_fmt yuv420p -c:a aac -ac 2 -f flv "$dir/pattern.flv" >"$dir/logs/pattern.log" 2>&1 || {
    echo "live: ffmpeg could not make the test pattern; see $dir/logs/pattern.log" >&2
    return 0
  }
  for attempt in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 40000))
    (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue
    cat >"$dir/nginx.conf" <<CONF
load_module $module;
daemon off;
master_process off;
pid $dir/nginx.pid;
error_log $dir/logs/error.log warn;
events { worker_connections 64; }
rtmp { server { listen 127.0.0.1:$port; chunk_size 4096; application zazuveru { live on; } } }
CONF
    nginx -p "$dir" -c "$dir/nginx.conf" >"$dir/logs/nginx.log" 2>&1 &
    LIVE_NGINX_PID=$!
    local _
    for _ in $(seq 1 50); do
      (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null && { LIVE_PORT=$port; break; }
      kill -0 "$LIVE_NGINX_PID" 2>/dev/null || break
      sleep 0.1
    done
    [ -n "$LIVE_PORT" ] && break
    kill "$LIVE_NGINX_PID" 2>/dev/null || true
    wait "$LIVE_NGINX_PID" 2>/dev/null || true
    LIVE_NGINX_PID=""
  done
  if [ -z "$LIVE_PORT" ]; then
    echo "live: nginx did not start; see $dir/logs" >&2
    return 0
  fi
  ffmpeg -v error -re -stream_loop -1 -i "$dir/pattern.flv" -c copy -f flv "rtmp://127.0.0.1:$LIVE_PORT/zazuveru/lesson" \
    >"$dir/logs/publisher.log" 2>&1 &
  LIVE_FFMPEG_PID=$!
}

stop_live_stream() {
  local pid
  for pid in ${LIVE_FFMPEG_PID:-} ${LIVE_NGINX_PID:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
