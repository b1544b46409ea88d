#!/usr/bin/env bash
# The portable zip under Wine: unpacked into a folder of its own whose path has spaces and Japanese
# in it, as a USB stick's might, the caller starts from there and draws.
# usage: portable.sh PATH_TO_ZIP
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/windows_checks.sh"
zip=$(realpath "$1")
start_wine

stick="$work_dir/USB メモリ"
mkdir -p "$stick"
(cd "$stick" && cmake -E tar xf "$zip") || fail "the zip would not unpack"
caller=$(find "$stick" -name zantie-bingo.exe)
[ -n "$caller" ] || fail "the zip holds no zantie-bingo.exe"
start_windows_caller "$caller"
expect_japanese_glyphs
xdotool key space
expect_drawn 1
echo "PASSED: the portable folder starts the caller and Space draws one ball"
