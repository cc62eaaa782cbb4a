#!/usr/bin/env bash
# Two running copies of the real program exchange a subtree through the X clipboard: what the second
# has pasted into a new model, it copies again byte for byte once the first has gone.
set -euo pipefail
source "$(dirname "$0")/../support/desktop.sh"

# Sets `program` and `frame`.
start() {
  "$1" &
  program=$!
  press_in Introduction Escape
  await_window 'VARNOLT.* DEMO'
  frame=$(xdotool getactivewindow)
}

is_active() { [[ $(xdotool getactivewindow) == "$1" ]]; }
switch_to() {
  xdotool windowactivate "$1"
  await is_active "$1"
}

read_clipboard() { timeout 20 xclip -selection clipboard -target application/x-vtm0 -out >"$1"; }

start "$1"
giver=$program giver_frame=$frame
start "$1"
taker_frame=$frame
xdotool key ctrl+n
await_window 'Untitled'

switch_to "$giver_frame"
press_in 'VARNOLT.* DEMO' Right ctrl+c
await read_clipboard "$HOME/given"

switch_to "$taker_frame"
press_in 'Untitled' shift+Right
await_window '\* ?Untitled'

switch_to "$giver_frame"
press_in 'VARNOLT.* DEMO' alt+f x
press_in '^VARNOLT$' Return
wait "$giver"

switch_to "$taker_frame"
press_in 'Untitled' ctrl+c
await read_clipboard "$HOME/taken"
cmp "$HOME/given" "$HOME/taken"
