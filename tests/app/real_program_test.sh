#!/usr/bin/env bash
# Starts the real program on a real X server, passes the introduction and leaves by File > Exit. Its
# settings folder holds a named pipe where WIN.INI belongs, which must not hold up the start.
set -euo pipefail
source "$(dirname "$0")/../support/desktop.sh"

mkdir -p "$HOME/.config/varnolt"
mkfifo "$HOME/.config/varnolt/WIN.INI"

"$1" &
program=$!

press_in Introduction alt+m
press_in Introduction alt+t
press_in 'VARNOLT.* DEMO' alt+f x
press_in '^VARNOLT$' Return
wait "$program"
