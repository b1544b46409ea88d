# Sourced by the package tests: finds the one .deb that package_build left in a folder.
# shellcheck shell=bash
set -euo pipefail

# usage: find_deb FOLDER; sets deb.
find_deb() {
    local debs=()
    shopt -s nullglob
    debs=("$1"/*.deb)
    shopt -u nullglob
    if [ ${#debs[@]} -ne 1 ]; then
        echo "FAILED: expected one .deb in $1, found ${#debs[@]}" >&2
        exit 1
    fi
    # shellcheck disable=SC2034 # read by the scripts that source this
    deb=${debs[0]}
}
