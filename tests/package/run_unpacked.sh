#!/usr/bin/env bash
# The program as packaged (stripped, from the .deb) starts under Xvfb and shows its main window.
# shellcheck source-path=SCRIPTDIR
# usage: run_unpacked.sh DEB_DIR
source "$(dirname "$0")/../e2e/x_session.sh"
source "$(dirname "$0")/deb_common.sh"
find_deb "$1"

dpkg-deb -x "$deb" "$work_dir/root"
start_x
start_caller "$work_dir/root/usr/bin/zantie-bingo" || true  # no window: reported below
[ -n "$window_id" ] || fail "the unpacked program showed no window titled 'Zantie Bingo Ver.1.00'"
echo "PASSED: the unpacked program shows its main window"
