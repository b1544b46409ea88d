#!/usr/bin/env bash
# Builds the .deb from the configured and built tree, into a folder of its own.
# shellcheck source-path=SCRIPTDIR
# usage: build_deb.sh CPACK CPACK_CONFIG OUT_DIR
set -euo pipefail
source "$(dirname "$0")/deb_common.sh"
cpack=$1 config=$2 out_dir=$3

# A stale package from an earlier version must not be checked in place of this one.
rm -rf "$out_dir"
"$cpack" -G DEB --config "$config" -B "$out_dir"
find_deb "$out_dir"
echo "PASSED: built $deb"
