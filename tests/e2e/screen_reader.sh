#!/usr/bin/env bash
# The real caller with the Orca screen reader listening, under Xvfb with a window manager, read
# back from what Orca itself says it spoke (its debug file) and from the accessible tree:
#  1. Three draws by Space: each number is spoken once, after its roulette, and nothing else is
#     (no window title, no button announced again).
#  2. F11 and Escape switch full screen, and the unlock keys open the settings window, whose
#     controls all carry names.
#  3. A refused Save and the reset question are read with their text and their default answer.
#  4. A whole card typed and saved at a typist's pace: each field is read by its place, Save closes
#     the window, and the number that the Space on Save also draws is spoken; Orca's "where am I"
#     on the mode selector speaks no English word.
#  5. The window's menu: its item 効果音 is read with its state, on and then off.
# Orca speaks Japanese, as a Japanese host's desktop has it; the caller runs in C.UTF-8, a locale
# that names no language, and Qt's own texts (role and action names, key names) are Japanese still.
# usage: screen_reader.sh PATH_TO_CALLER UNLOCK_KEYS...
screen_reader_locale=ja_JP.UTF-8
source "$(dirname "$0")/x_session.sh"
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
caller=$1
shift
screen_reader=1
tree() { /usr/bin/python3 "$(dirname "$0")/accessible_tree.py" "$@"; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIPPED: python3-pyatspi is not installed" >&2; exit 77; }

start_caller_with_window_manager "$caller"
wait_until eval 'spoken | grep -q "プッシュボタン"' || fail "Orca never presented the main window"

# What Orca has said since the last mark, one utterance a line (its key echo left out).
mark() { said_before=$(spoken | wc -l); }
said_since_mark() { spoken | tail -n +$((said_before + 1)); }
says() { said_since_mark | grep -F -- "$1" >/dev/null; }  # grep reads to the end: no SIGPIPE for the writer

mark
for drawn in 1 2 3; do
    xdotool key space
    expect_drawn "$drawn"
done
sleep 1  # anything Orca would add after the last commit
readout=$(tree main 3) || fail "the accessible tree after three draws"
current=$(sed -n 's/^current=//p' <<<"$readout")
read -r -a recent <<<"$(sed -n 's/^recent=//p' <<<"$readout")"
expected=("${recent[1]}" "${recent[0]}" "$current")  # oldest first
mapfile -t utterances < <(said_since_mark)
printf 'Orca said during three draws:\n'
printf '  %s\n' "${utterances[@]}"
[ "${#utterances[@]}" -eq 3 ] || fail "Orca said ${#utterances[@]} things during three draws, not 3"
for i in 0 1 2; do
    [[ "${utterances[$i]}" == *"${expected[$i]}番." ]] ||
        fail "draw $((i + 1)) was ${expected[$i]}, but Orca said '${utterances[$i]}'"
done
echo "1. each drawn number spoken once, and nothing else"

expect_full_screen_switches
mark
xdotool key --delay 30 "$@"
dialog_id=$(find_window 特殊抽選設定 10) || fail "the unlock keys opened no settings"
wait_until says "特殊抽選設定 ダイアログ" || fail "Orca did not read the settings window"
tree settings || fail "the settings window's accessible tree"
echo "2. F11, Escape and the unlock keys work; the settings window reads"

# Opens a box by running OPEN, and checks that Orca reads its text and names its default answer;
# then answers it with ANSWER. Now and then Orca presents only the focused button of a box that
# has just appeared (the box's window:activate reaches it after the focus); the box is then
# answered and opened once more by REOPEN, and must be read in full that time.
# usage: expect_box_read TITLE TEXT DEFAULT_BUTTON ANSWER OPEN REOPEN
expect_box_read() {
    local title=$1 text=$2 button=$3 answer=$4 open=$5
    for attempt in 1 2; do
        mark
        eval "$open"
        wait_until window_shown "$title" || fail "no $title box appeared"
        wait_until says "既定の応答" || fail "Orca did not say which answer of $title is the default"
        if wait_until says "$text" && says "$button プッシュボタン"; then
            printf 'Orca said when the %s box appeared:\n' "$title"
            said_since_mark | sed 's/^/  /'
            xdotool key "$answer"
            wait_until eval "! window_shown $title" || fail "$answer did not answer the $title box"
            return 0
        fi
        [ "$attempt" -eq 1 ] || fail "Orca did not read the $title box in full"
        echo "Orca named only the focused button of the $title box; once more"
        xdotool key "$answer"
        wait_until eval "! window_shown $title" || fail "$answer did not answer the $title box"
        open=$6
    done
}

# With the check box off, Save comes right after it: Tab, Tab, Space. The card is empty.
expect_box_read 入力エラー "参加人数は1～10000、カードは1～75の整数で入力してください。" OK Return \
    "xdotool key Tab Tab space" "xdotool key space"
# Closed as a person closes it: the window manager asks the window to close.
xdotool windowactivate --sync "$dialog_id"
xdotool key alt+F4
wait_until eval '! window_shown 特殊抽選設定' || fail "the settings window did not close"
xdotool windowactivate --sync "$window_id"
sleep 0.5

# A click on the reset button as a person makes it, with time between press and release for Orca
# to handle the press. A press that Orca handles only after the box has appeared makes it take the
# box for a window already presented, and it then reads only the box's focused button.
orca_handled_presses() { grep -cF '^^^^^ PROCESS OBJECT EVENT mouse:button:1p' "$orca_log" || true; }
presses_handled_past() { [ "$(orca_handled_presses)" -gt "$1" ]; }
click_reset() {
    local before
    before=$(orca_handled_presses)
    xdotool mousemove --window "$window_id" 320 571 mousedown 1
    wait_until presses_handled_past "$before" || fail "Orca did not handle the mouse press"
    xdotool mouseup 1
}
expect_box_read リセット "抽選履歴をすべて消しますか？" いいえ Escape click_reset click_reset
drawn_is 3 || fail "Escape on the reset question erased the game"
echo "PASSED: 3. the boxes are read with their text and their default answer"

# Orca falls behind while keys come fast (it queues every caret and focus event of a field), so
# the typing keeps a typist's pace and each wait gives it time to catch up.
wait_for_orca() {
    for _ in $(seq 150); do
        says "$1" && return 0
        sleep 0.1
    done
    return 1
}
mark
xdotool key --delay 30 "$@"
dialog_id=$(find_window 特殊抽選設定 10) || fail "the unlock keys opened no settings the second time"
wait_for_orca "特殊抽選設定 ダイアログ" || fail "Orca did not read the second settings window"
# It opens over the main window: out of the way of the board, whose pixels the test reads.
xdotool windowmove --sync "$dialog_id" 0 0
xdotool key Tab space  # the check box on, which enables the card; the Space also draws
expect_drawn 4
wait_for_orca "番." || fail "Orca did not speak the draw of the Space on the check box"
# Each field is typed once Orca has read its name, as a host who listens does.
card_fields=()
for row in 1 2 3 4 5; do
    for column in 1 2 3 4 5; do
        [ "$row$column" = 33 ] || card_fields+=("カード ${row}行${column}列 テキスト")
    done
done
# Orca's "where am I" (keypad Enter in its desktop layout) on the mode selector: its label, its
# role and the key that opens it, with not one English word among them. The key is Qt's, from its
# catalogue: "↓", where Qt's English says "Down" and Orca "down". Orca 43's Japanese has no name
# for the arrow itself and says "down arrow": Orca's own words, set aside here.
mark
xdotool key Tab
wait_for_orca "モード" || fail "Orca did not read the mode selector"
mark
xdotool key KP_Enter
wait_for_orca "モード" || fail "Orca's where am I said nothing of the mode selector"
sleep 1  # the rest of what it says
printf 'Orca said for where am I on the mode selector:\n'
said_since_mark | sed 's/^/  /'
! said_since_mark | sed 's/down arrow//' | grep -E '[A-Za-z]{2,}' >&2 ||
    fail "where am I on the mode selector spoke English (above)"
echo "where am I on the mode selector spoke Japanese only"
mark
xdotool key Tab Tab  # past the participants, to the card's first field
number=0
for field in "${card_fields[@]}"; do
    wait_for_orca "$field" || fail "Orca did not read the field $field"
    number=$((number + 1))
    mark
    xdotool type --delay 120 "$number"
    xdotool key Tab
done
wait_for_orca "保存 プッシュボタン" || fail "Orca did not read the Save button after the card"
mark
xdotool key space
wait_until eval '! window_shown 特殊抽選設定' || fail "Save of a whole card did not close the settings"
expect_drawn 5
current=$(tree main 5 | sed -n 's/^current=//p') || fail "the accessible tree after the Save"
wait_for_orca "${current}番." || fail "Orca did not speak ${current}, drawn by the Space on Save"
printf 'Orca said after Save:\n'
said_since_mark | sed 's/^/  /'
says "Zantie Bingo Ver.1.00 フレーム" || fail "Orca did not present the main window after the Save"
echo "PASSED: 4. a typed card is read field by field, and the Save and its draw are spoken"

# The window's menu, opened by the Menu key: its one item is read by name with its state, which
# Return switches. Orca 43 names the state in its own English ("checked"), and says nothing for
# an item not checked; either way the two readings must differ.
read_sound_item() {
    mark
    xdotool key Menu
    wait_for_orca "効果音" || fail "Orca did not read the menu's item 効果音"
    said_since_mark | grep -m1 -F "効果音"
}
sound_on=$(read_sound_item)
xdotool key Return
wait_until eval '! menu_open' || fail "Return did not close the menu"
sound_off=$(read_sound_item)
xdotool key Escape
printf 'Orca read the menu item as "%s" with the sound on, "%s" with it off\n' "$sound_on" "$sound_off"
[ "$sound_on" != "$sound_off" ] || fail "Orca read 効果音 alike on and off"
echo "PASSED: 5. the menu's item 効果音 is read with its state"
