#!/usr/bin/env bash
# Runs the test program given on an X desktop of its own.
set -euo pipefail
source "$(dirname "$0")/../support/desktop.sh"
"$@"
