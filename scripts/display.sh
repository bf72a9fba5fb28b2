# Sourced by ./run: the web engine needs an X server. When DISPLAY is unset, start_display
# starts Xvfb on a free display for this run and stops it when the caller's process ends.
# Without Xvfb (or when it cannot start) DISPLAY stays unset and web views report their
# loads as failed.

# Running and not a zombie waiting for its parent.
alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status"; }

start_display() {
  [ -n "${DISPLAY:-}" ] && return 0
  command -v Xvfb >/dev/null 2>&1 || { echo "run: Xvfb not found; web views will not load" >&2; return 0; }
  local owner=$BASHPID n log  # this (sub)shell: $$ would name a sourcing parent that outlives it
  log=$(mktemp "${TMPDIR:-/tmp}/quorvel-xvfb.XXXXXX")
  for n in $(seq 90 189); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$log" 2>&1 &
    local pid=$!
    local _
    for _ in $(seq 1 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$pid" 2>/dev/null; then
      export DISPLAY=":$n"
      # Stops the server once the process that asked for it (also after an exec) is gone.
      ( while alive "$owner"; do sleep 1; done; kill "$pid" 2>/dev/null ) >/dev/null 2>&1 &
      rm -f "$log"
      return 0
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  echo "run: could not start Xvfb ($(tail -n 3 "$log" | tr '\n' ' ')); web views will not load" >&2
  rm -f "$log"
  return 0
}
