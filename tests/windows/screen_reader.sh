#!/usr/bin/env bash
# What a blind host's screen reader hears of the caller on Windows, under Wine with real X keys
# and clicks. Wine's own UIAutomationCore carries no event from one program to another, so a
# stand-in takes its place in this test's prefix only: it says a screen reader listens, and logs
# what the caller hands to UI Automation. A screen reader's first question to a window is played
# by uia_ask.exe. Checked: each settled number is told once, as the notification "N番", and
# nothing else is raised while draws run, the roulette included; nothing at all when no one
# listens; the reset question, the settings window and its 入力エラー box read as windows with
# their titles, their texts and the focused button; the context menu's check item reads with its
# name and whether it is checked.
# usage: screen_reader.sh PATH_TO_ZIP PATH_TO_STANDIN_DLL PATH_TO_UIA_ASK_EXE UNLOCK_KEYS...
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/windows_checks.sh"
source "$(dirname "$0")/uia_checks.sh"
zip=$(realpath "$1")
standin=$(realpath "$2")
ask=$(realpath "$3")
shift 3
start_wine

use_uia_standin "$standin" "$ask"
unpack_portable "$zip" "$work_dir/portable"

# Brings the shown window of this exact title in front and asks it as a screen reader would; sets
# asked_id to the window and tree to its elements. Fails with WHAT_IF_MISSING when none is shown.
# usage: ask_window TITLE WHAT_IF_MISSING
ask_window() {
    asked_id=$(find_window "$1" 10) || fail "$2"
    xdotool windowactivate --sync "$asked_id"
    tree=$(ask_window_in_front)
}

notifications() { grep -c '^notification ' "$uia_log" || true; }
notifications_are() { [ "$(notifications)" -eq "$1" ]; }

start_windows_caller "$caller"
tree=$(ask_window_in_front)
expect_element "$tree" "main window" "^tree 0 $window_type \"Zantie Bingo Ver\\.1\\.00\""
expect_element "$tree" "draw button" "^tree [0-9]+ $button_type \"抽 選\""

draws_from=$(wc -l <"$uia_log")
for drawn in 1 2 3; do
    xdotool key space
    sleep 0.5  # inside the roulette, which runs for about a second
    notifications_are $((drawn - 1)) || fail "a notification came while the roulette ran"
    expect_drawn "$drawn"
    wait_until notifications_are "$drawn" || fail "draw $drawn was told $(($(notifications) - drawn + 1)) times"
done
sleep 1.5
notifications_are 3 || fail "$(notifications) notifications for 3 draws"
others=$(tail -n +"$((draws_from + 1))" "$uia_log" | grep -v '^notification ' || true)
[ -z "$others" ] || fail "more than the numbers was raised during the draws: $others"
told=$(sed -n "s/^notification 4 1 \"\([0-9]*\)番\" from $custom_type \"\1番\"\$/\1/p" "$uia_log" | sort -n)
[ "$(wc -l <<<"$told")" -eq 3 ] || fail "not every notification is \"N番\" from the announcer, of kind Other and ImportantMostRecent: $(cat "$uia_log")"
[ "$told" = "$(drawn_numbers)" ] || fail "told $(echo $told), but the board shows $(echo $(drawn_numbers))"
echo "each settled number was told once, as N番 from the announcer: $(echo $told)"

xdotool key Menu
tree=$(ask_menu)
expect_element "$tree" "checked 効果音 item" "^tree [0-9]+ $menu_item_type \"効果音\" on( focused)?\$"
xdotool key Return
wait_until menu_closed || fail "Return did not close the menu"
xdotool key Menu
tree=$(ask_menu)
expect_element "$tree" "unchecked 効果音 item" "^tree [0-9]+ $menu_item_type \"効果音\" off( focused)?\$"
xdotool key Escape
wait_until menu_closed || fail "Escape did not close the menu"
echo "the context menu's 効果音 reads with its check, on and then off"

xdotool mousemove --window "$window_id" "${reset_button[@]}" click 1
ask_window リセット "the reset button asked nothing"
expect_element "$tree" "reset question window" "^tree 0 $window_type \"リセット\""
expect_element "$tree" "question text" "^tree [0-9]+ $text_type \"抽選履歴をすべて消しますか？\""
expect_element "$tree" "focused いいえ" "^tree [0-9]+ $button_type \"いいえ\" focused"
expect_element "$tree" "はい button" "^tree [0-9]+ $button_type \"はい\"$"
xdotool key Escape
wait_until eval '! window_shown リセット' || fail "Escape did not answer the reset question"
echo "the reset question reads as a window with its title, its text and いいえ focused"

xdotool windowactivate --sync "$window_id"
xdotool key --delay 30 "$@"
ask_window 特殊抽選設定 "the unlock keys opened no settings"
expect_element "$tree" "settings window" "^tree 0 $window_type \"特殊抽選設定\""
expect_element "$tree" "保存 button" "^tree [0-9]+ $button_type \"保存\""
xdotool mousemove --window "$asked_id" "${save_button[@]}" click 1  # the card is empty
ask_window 入力エラー "保存 of an empty card showed no 入力エラー box"
expect_element "$tree" "入力エラー window" "^tree 0 $window_type \"入力エラー\""
expect_element "$tree" "error text" "^tree [0-9]+ $text_type \".+\""
expect_element "$tree" "focused OK" "^tree [0-9]+ $button_type \"OK\" focused"
xdotool key Return
wait_until eval '! window_shown 入力エラー' || fail "Return did not close the 入力エラー box"
echo "the settings window and its 入力エラー box read as windows with their titles and texts"

# No one listening: the caller raises nothing, though it draws as before.
xdotool windowactivate --sync "$window_id" key alt+F4
wait_until eval '! window_shown "Zantie Bingo Ver\.1\.00"' || fail "the main window did not close"
wineserver -w
: >"$uia_log"
ZANTIE_UIA_LISTENING=0 start_windows_caller "$caller"
ask_window_in_front >/dev/null
xdotool key space
expect_drawn 1
sleep 1.5
notifications_are 0 || fail "a notification was raised with no one listening: $(cat "$uia_log")"
echo "PASSED: a screen reader on Windows is told each number once, and nothing else"
