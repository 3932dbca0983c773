#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the desktop check (the program named first) on real desktops, each started
# here and stopped after it: an X server with a window manager (Xvfb and openbox),
# then a Wayland compositor (weston's headless backend), natively and through its
# XWayland. A desktop whose programs are not installed is skipped and said so.
set -uo pipefail
check="$1"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
ran=0

# A display number whose socket and lock are free.
free_display() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo "$n"
}

# Waits up to a minute for a file to appear.
wait_for() {
  for _ in $(seq 600); do [ -e "$1" ] && return 0; sleep 0.1; done
  echo "desktop check: $1 did not appear" >&2
  return 1
}

run() {
  local name="$1"; shift
  echo "== desktop check: $name"
  ran=$((ran + 1))
  if ! env "$@" QT_SCALE_FACTOR=1 "$check" -maxwarnings 0; then
    echo "== desktop check: $name FAILED"
    failed=1
  fi
}

if command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null; then
  n=$(free_display)
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  if wait_for "/tmp/.X11-unix/X$n"; then
    DISPLAY=":$n" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 1
    run "X11, openbox" QT_QPA_PLATFORM=xcb DISPLAY=":$n"
  else
    failed=1
  fi
else
  echo "== desktop check: X11 skipped (needs Xvfb, openbox and xdotool)"
fi

if command -v weston >/dev/null && ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  runtime="$work/runtime"
  mkdir -m 700 "$runtime"
  XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --width=1280 --height=1024 \
    --socket=wayland-check --idle-time=0 --xwayland >"$work/weston.log" 2>&1 &
  pids+=($!)
  if wait_for "$runtime/wayland-check"; then
    run "Wayland, weston" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-check
    xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -1)
    if [ -n "$xdisplay" ]; then
      run "XWayland, weston" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" DISPLAY="$xdisplay" \
        WAYLAND_DISPLAY=wayland-check
    else
      echo "== desktop check: XWayland did not start"; cat "$work/weston.log"; failed=1
    fi
  else
    cat "$work/weston.log"; failed=1
  fi
else
  echo "== desktop check: Wayland skipped (needs weston and qt6-wayland)"
fi

[ "$ran" -gt 0 ] || echo "== desktop check: no desktop could be started"
exit "$failed"
