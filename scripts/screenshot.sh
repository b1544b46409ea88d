#!/usr/bin/env bash
# Regenerates docs/main-window.png: the caller under Xvfb after a few draws.
# usage: scripts/screenshot.sh [PATH_TO_CALLER]
set -euo pipefail
cd "$(dirname "$0")/.."
caller=${1:-build/app/zantie-bingo}
source tests/e2e/x_session.sh

start_x
start_caller "$caller"
[ -n "$window_id" ] || fail "the main window did not appear"
xdotool mousemove --window "$window_id" 490 300
for _ in 1 2 3 4 5 6; do
    xdotool key space
    sleep 1.3
done
import -window "$window_id" docs/main-window.png
echo "wrote docs/main-window.png"
