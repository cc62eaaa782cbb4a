# For test scripts to source: a home folder, an X server and a window manager of their own, which
# go away, with every program started on them, when the script ends.

HOME=$(mktemp -d)
export HOME XDG_RUNTIME_DIR=$HOME QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME WAYLAND_DISPLAY
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$HOME"' EXIT

# What the desktop's libraries keep until the end is no leak of ours.
printf 'leak:%s\n' libdbus-1.so libfontconfig.so >"$HOME/leaks"
export LSAN_OPTIONS=suppressions=$HOME/leaks:print_suppressions=0

# One pipe for each: Xvfb closes its end after the number, which would end a read meant for openbox.
mkfifo "$HOME/x-ready" "$HOME/wm-ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$HOME/x-ready" 2>/dev/null &
DISPLAY=:$(head -n 1 "$HOME/x-ready")
[[ $DISPLAY != : ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY
openbox --startup "sh -c 'echo >$HOME/wm-ready'" 2>/dev/null &
read -r <"$HOME/wm-ready"

# Repeats the command until it succeeds.
await() {
  for _ in {1..900}; do
    if "$@" 2>/dev/null; then return 0; fi
    sleep 0.1
  done
  echo "This never succeeded: $*" >&2
  return 1
}

# Waits until the active window's title, or its size as in 640x480, matches the pattern, and has done
# so for a moment.
await_window() {
  local steady=0
  for _ in {1..900}; do
    if xdotool getactivewindow getwindowname getwindowgeometry 2>/dev/null | grep -E "$1" >/dev/null; then
      ((++steady < 5)) || return 0
    else
      steady=0
    fi
    sleep 0.1
  done
  echo "No window came to the front that matches: $1" >&2
  return 1
}

# press_in PATTERN KEY...
press_in() {
  await_window "$1"
  xdotool key --delay 150 "${@:2}"
}
