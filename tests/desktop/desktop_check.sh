#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the desktop check (the program named first) on real desktops, each started
# here and stopped after it: an X server with a window manager (Xvfb and openbox),
# an X server with none (the first-key checks), a Wayland compositor (weston's
# headless backend, which has no keyboard: windows and screens only) natively and
# through its XWayland, and sway's headless backend with keys typed. A desktop
# whose programs are not installed is skipped and said so.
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

# run NAME VAR=VALUE... [-- CHECK FUNCTIONS...]: the whole check, or the functions named.
run() {
  local name="$1"; shift
  local vars=() functions=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do vars+=("$1"); shift; done
  [ $# -gt 0 ] && shift && functions=("$@")
  echo "== desktop check: $name"
  ran=$((ran + 1))
  if ! env "${vars[@]}" QT_SCALE_FACTOR=1 "$check" -maxwarnings 0 "${functions[@]}"; then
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

# An X server with no window manager: nobody but the program gives its windows the
# keyboard, so the first key must still reach a game however it was opened.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  n=$(free_display)
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb-bare.log" 2>&1 &
  pids+=($!)
  if wait_for "/tmp/.X11-unix/X$n"; then
    run "X11, no window manager" QT_QPA_PLATFORM=xcb DISPLAY=":$n" -- \
      theFirstKeyReachesTheGameWithoutAClick aGameOpenedFromTheLauncherHearsTheFirstKey \
      tabGivesTheWindowsControlsTheKeyboard
  else
    failed=1
  fi
fi

if command -v weston >/dev/null && ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  runtime="$work/runtime"
  mkdir -m 700 "$runtime"
  # XWayland's socket goes where every X server's does; weston does not make the
  # folder, and fails without it on a machine that never ran an X server.
  [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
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

# sway's headless backend, natively: wtype types through a virtual keyboard and
# swaymsg moves the focus. sway will not run as root: as root it runs as nobody.
if command -v sway >/dev/null && command -v wtype >/dev/null && command -v swaymsg >/dev/null &&
   ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  as=()
  runtime="$work/sway"
  mkdir -m 700 "$runtime"
  if [ "$(id -u)" = 0 ]; then
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod 711 "$work"
    chown nobody:nogroup "$runtime"
  fi
  printf 'xwayland disable\n' > "$work/sway.conf"
  chmod 644 "$work/sway.conf"
  "${as[@]}" env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  pids+=($!)
  socket=""
  for _ in $(seq 600); do
    socket=$(cd "$runtime" && ls wayland-? 2>/dev/null | head -1)
    ipc=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -1)
    [ -n "$socket" ] && [ -n "$ipc" ] && break
    sleep 0.1
  done
  if [ -n "$socket" ] && [ -n "$ipc" ]; then
    # A keyboard that never types: the seat keeps a keyboard between the check's
    # typings, so a window keeps the keyboard when a typing's own keyboard leaves.
    "${as[@]}" env -i XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" wtype -s 3600000 \
      >"$work/wtype.log" 2>&1 &
    pids+=($!)
    run "Wayland, sway" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
      SWAYSOCK="$ipc"
  else
    echo "== desktop check: sway did not start"; cat "$work/sway.log"; failed=1
  fi
else
  echo "== desktop check: sway skipped (needs sway, wtype and qt6-wayland)"
fi

[ "$ran" -gt 0 ] || echo "== desktop check: no desktop could be started"
exit "$failed"
