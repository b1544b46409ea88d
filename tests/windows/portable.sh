#!/usr/bin/env bash
# The portable zip under Wine: unpacked into a folder of its own whose path has spaces and Japanese
# in it, as a USB stick's might, the caller starts from there and draws.
# usage: portable.sh PATH_TO_ZIP
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/windows_checks.sh"
zip=$(realpath "$1")
start_wine

unpack_portable "$zip" "$work_dir/USB メモリ"
start_windows_caller "$caller"
expect_japanese_glyphs
xdotool key space
expect_drawn 1
echo "PASSED: the portable folder starts the caller and Space draws one ball"
