#!/usr/bin/env bash
# The real caller with the Orca screen reader listening, under Xvfb with a window manager, read
# back from what Orca itself says it spoke (its debug file) and from the accessible tree:
#  1. Three draws by Space: each number is spoken once, after its roulette, and nothing else is
#     (no window title, no button announced again).
#  2. F11 and Escape switch full screen, and the unlock keys open the settings window, whose
#     controls all carry names.
#  3. A refused Save and the reset question are read with their text and their default answer.
# usage: screen_reader.sh PATH_TO_CALLER UNLOCK_KEYS...
source "$(dirname "$0")/x_session.sh"
caller=$1
shift
screen_reader=1
tree() { /usr/bin/python3 "$(dirname "$0")/accessible_tree.py" "$@"; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "SKIPPED: python3-pyatspi is not installed" >&2; exit 77; }

start_caller_with_window_manager "$caller"
wait_until eval 'spoken | grep -q "push button"' || fail "Orca never presented the main window"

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
dialog_id=$(timeout 10 xdotool search --sync --onlyvisible --name '^特殊抽選設定$' | head -n 1)
[ -n "$dialog_id" ] || fail "the unlock keys opened no settings"
wait_until says "特殊抽選設定 dialog" || fail "Orca did not read the settings window"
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
        if wait_until says "$text" && says "$button push button"; then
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

reset_click="xdotool mousemove --window $window_id 320 571 click 1"  # the reset button
expect_box_read リセット "抽選履歴をすべて消しますか？" いいえ Escape "$reset_click" "$reset_click"
drawn_is 3 || fail "Escape on the reset question erased the game"
echo "PASSED: 3. the boxes are read with their text and their default answer"
