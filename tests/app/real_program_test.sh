#!/usr/bin/env bash
# Starts the real program on a real X server, passes the introduction and leaves by File > Exit.
set -euo pipefail
source "$(dirname "$0")/../support/desktop.sh"

"$1" &
program=$!

press_in Introduction alt+m
press_in Introduction alt+t
press_in 'VARNOLT.* DEMO' alt+f x
press_in '^VARNOLT$' Return
wait "$program"
