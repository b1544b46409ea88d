#!/usr/bin/env bash
# The portable zip under Wine: unpacked into a folder of its own whose path has spaces and Japanese
# in it, as a USB stick's might, the caller starts from there and draws; it opens Qt's Japanese
# catalogue beside itself, and a settings field's context menu is Japanese.
# usage: portable.sh PATH_TO_ZIP UNLOCK_KEYS...
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/windows_checks.sh"
zip=$(realpath "$1")
shift
start_wine

unpack_portable "$zip" "$work_dir/USB メモリ"
folder=$(basename "$(dirname "$caller")")
[ -f "$(dirname "$caller")/translations/qtbase_ja.qm" ] || fail "the zip holds no translations\\qtbase_ja.qm"
# Wine's trace of every file the caller opens, which shows where Qt looks for its catalogue.
WINEDEBUG=trace+file start_windows_caller "$caller" "$work_dir/files.log"
catalogue="\\\\$folder\\\\translations\\\\qtbase_ja.qm\""  # as the trace writes it: \\ for \
grep -F 'trace:file:CreateFileW' "$work_dir/files.log" | grep -F "$catalogue" >/dev/null ||
    fail "the caller did not open translations\\qtbase_ja.qm beside itself"
echo "the caller opened Qt's Japanese catalogue in translations\\ beside itself"
expect_japanese_glyphs
xdotool key space
expect_drawn 1
expect_japanese_field_menu 1 "$@"
echo "PASSED: the portable folder starts the caller in Japanese, and Space draws one ball"
