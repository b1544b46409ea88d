#!/usr/bin/env bash
# Debian's own package checker finds no error in the .deb; its warnings and notes are shown.
# shellcheck source-path=SCRIPTDIR
# usage: lintian.sh DEB_DIR
set -euo pipefail
source "$(dirname "$0")/deb_common.sh"
find_deb "$1"

if lintian --fail-on error --display-info "$deb"; then
    echo "PASSED: lintian reports no error"
else
    echo "FAILED: lintian reports errors (the E: lines above)" >&2
    exit 1
fi
