# Sourced by the Windows tests after wine_session.sh: the caller read as a screen reader reads it.
# Wine's own UIAutomationCore carries no event from one program to another, so a stand-in takes its
# place in the test's prefix only: it says a screen reader listens, and logs what the caller hands
# to UI Automation (its log's lines are described in uia/uiautomationcore.cpp). A screen reader's
# first question to a window is played by uia_ask.exe.

# UI Automation's control types, as numbers.
window_type=50032
text_type=50020
button_type=50000
custom_type=50025
menu_item_type=50011

# Puts the stand-in where Qt loads UI Automation from, the system folder, for the programs started
# from now on; sets ask to uia_ask.exe and uia_log to the stand-in's log.
# usage: use_uia_standin STANDIN_DLL UIA_ASK_EXE
use_uia_standin() {
    cp "$1" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
    export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uiautomationcore=n"
    ask=$2
    uia_log="$work_dir/uia.log"
    : >"$uia_log"
    ZANTIE_UIA_LOG=$(winepath -w "$uia_log")
    export ZANTIE_UIA_LOG
}

# The elements the stand-in logged after line BEFORE of its log.
# usage: elements_since BEFORE
elements_since() { tail -n +"$(($1 + 1))" "$uia_log" | grep '^tree '; }

# A screen reader asks the window in front for its elements; the caller's UI Automation is on
# from then on. Prints the elements the stand-in logged for that question.
ask_window_in_front() {
    local before
    before=$(wc -l <"$uia_log")
    wine "$ask" || fail "uia_ask.exe had no answer from the window in front"
    elements_since "$before"
}

# The context menu never comes in front: the screen reader asks the popup the caller shows, and
# waits for one. Prints the elements the stand-in logged for that question.
ask_menu() {
    local before
    before=$(wc -l <"$uia_log")
    wait_until wine "$ask" popup || fail "the Menu key opened no menu"
    elements_since "$before"
}
menu_closed() { ! wine "$ask" popup; }

# usage: expect_element TREE DESCRIPTION PATTERN
expect_element() {
    grep -Eq "$3" <<<"$1" || fail "no $2 among the elements: $1"
}
