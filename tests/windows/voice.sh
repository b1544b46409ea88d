#!/usr/bin/env bash
# The numbers called aloud on Windows, under Wine with real X keys. Wine's sapi.dll has no working
# voice, so a stand-in takes its place in this test's prefix only: it offers the voices written in
# the registry, as a Japanese Windows keeps them, and logs each voice chosen and each Speak. UI
# Automation's stand-in reads the context menu as a screen reader would. The portable zip or the
# installed program, started three times in one Wine session:
#   a Japanese voice (Language 411) and an English one (409): the Japanese one is chosen; per draw
#     by Space one asynchronous Speak that purges what was said, of the reading of the number the
#     board shows, and a purge as the next draw starts; 読み上げ switched off through the context
#     menu by keys, and a draw says nothing; switched on again, the next draw is said; a Speak
#     that fails (a voice whose sound device has gone): a voice made anew says that number.
#   only the English voice: 読み上げ is disabled, says why, and nothing is said.
#   both voices, and Narrator running (its NarratorRunning mutex, no flag): 読み上げ starts off and
#     a draw says nothing.
#   both voices, and Windows' flag that a screen reader runs: 読み上げ starts off and a draw says
#     nothing; switched on by keys, the next draw is said.
# usage: voice.sh PATH_TO_ZIP_OR_SETUP_EXE SAPI_STANDIN_DLL UIA_STANDIN_DLL UIA_ASK_EXE
#        SCREEN_READER_ON_EXE NARRATOR_RUNNING_EXE
source "$(dirname "$0")/wine_session.sh"
source "$(dirname "$0")/windows_checks.sh"
source "$(dirname "$0")/uia_checks.sh"
source "$(dirname "$0")/../e2e/number_readings.sh"
package=$(realpath "$1")
sapi_standin=$(realpath "$2")
uia_standin=$(realpath "$3")
uia_ask=$(realpath "$4")
screen_reader_on=$(realpath "$5")
narrator_running=$(realpath "$6")
start_wine
install_package "$package"
use_uia_standin "$uia_standin" "$uia_ask"
# The caller creates SAPI's objects through COM, which loads them from the library Windows keeps
# in Speech\Common.
mkdir -p "$WINEPREFIX/drive_c/windows/system32/Speech/Common"
cp "$sapi_standin" "$WINEPREFIX/drive_c/windows/system32/Speech/Common/sapi.dll"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;sapi=n"
sapi_log="$work_dir/sapi.log"
: >"$sapi_log"
ZANTIE_SAPI_LOG=$(winepath -w "$sapi_log")
export ZANTIE_SAPI_LOG
sapi_fail="$work_dir/sapi.fail"
ZANTIE_SAPI_FAIL=$(winepath -w "$sapi_fail")
export ZANTIE_SAPI_FAIL

# Voices as Windows 10 names them; the English one comes first in the registry's order, so the
# caller must pass it over.
tokens='HKLM\SOFTWARE\Microsoft\Speech\Voices\Tokens'
japanese_voice=TTS_MS_JA-JP_HARUKA_11.0
english_voice=TTS_MS_EN-US_ZIRA_11.0
# usage: add_voice NAME LANGUAGE
add_voice() {
    wine reg add "$tokens\\$1\\Attributes" /v Language /t REG_SZ /d "$2" /f \
        >>"$work_dir/registry.log" 2>&1 || fail "the registry took no voice $1"
}
add_voice "$english_voice" 409
add_voice "$japanese_voice" 411

# SAPI's flags, as the stand-in writes them in hex.
SPF_ASYNC=0x1 SPF_PURGEBEFORESPEAK=0x2 SPF_IS_FILENAME=0x4 SPF_IS_XML=0x8
roulette_ms=1068

# The caller's SAPI calls of this start, one a line; each start is logged from a new line.
log_from=1
calls() { tail -n +"$log_from" "$sapi_log"; }
# The Speaks of a text, with the time, the flags and the text each: "MILLISECONDS FLAGS TEXT".
spoken() { calls | sed -n 's/^speak \([0-9]*\) \(0x[0-9a-f]*\) "\(.*\)"$/\1 \2 \3/p'; }
times_spoken() { spoken | wc -l; }

# Starts the caller from a fresh log, and waits for its main window.
start_logged_caller() {
    log_from=$(($(wc -l <"$sapi_log") + 1))
    start_windows_caller "$program"
}

# Ends the caller by Alt+F4, and waits for Wine to end with it.
close_caller() {
    xdotool windowactivate --sync "$window_id" key alt+F4
    wait_until eval '! window_shown "Zantie Bingo Ver\.1\.00"' || fail "the main window did not close"
    wineserver -w
}

# Opens the context menu with the Menu key and checks that 読み上げ reads as STATE: on, off, or
# disabled with why; then presses KEYS.
# usage: expect_voice_item on|off|missing KEY...
expect_voice_item() {
    local state=$1 pattern="^tree [0-9]+ $menu_item_type \"読み上げ\" $1( focused)?\$" tree asked=0
    [ "$state" = missing ] &&
        pattern="^tree [0-9]+ $menu_item_type \"読み上げ（日本語の音声がありません）\" off( focused)? disabled\$"
    shift
    xdotool key Menu
    tree=$(ask_menu)
    # The caller tells a missing voice once it has looked for one, a moment after its start.
    while [ "$state" = missing ] && ! grep -Eq "$pattern" <<<"$tree" && [ $((asked++)) -lt 20 ]; do
        sleep 0.5
        tree=$(ask_menu)
    done
    grep -Eq "$pattern" <<<"$tree" || fail "the menu does not read 読み上げ as $state: $tree"
    xdotool key "$@"
    wait_until menu_closed || fail "$* did not close the menu"
}

# The time of the last purge (a Speak of no text that purges) after the first SPOKEN Speaks of a
# text and before the next, if any.
# usage: purge_after SPOKEN
purge_after() {
    local spoken=0 time flags what purge=""
    while read -r _ time flags what; do
        if [ "$what" != nothing ]; then
            spoken=$((spoken + 1))
        elif [ "$spoken" -eq "$1" ] && ((flags & SPF_PURGEBEFORESPEAK)); then
            purge=$time
        fi
    done < <(calls | grep '^speak ')
    echo "$purge"
}

# Space draws one ball, and the caller says its number once: an asynchronous Speak that purges what
# was said, of the reading of the number that the board added. A purge came between the last Speak
# and this one, at the draw's start: at least half a roulette before the number settled.
# usage: expect_draw_said DRAWN
expect_draw_said() {
    local before_numbers before_spoken number time flags text purge
    before_numbers=$(drawn_numbers)
    before_spoken=$(times_spoken)
    xdotool key space
    expect_drawn "$1"
    number=$(awk 'NR == FNR { before[$1]; next } !($1 in before)' <(echo "$before_numbers") \
        <(drawn_numbers))
    [[ $number =~ ^[0-9]+$ ]] || fail "draw $1 did not add one number to the board: $number"
    wait_until eval '[ "$(times_spoken)" -gt "$before_spoken" ]' || fail "draw $1 ($number) was not said"
    [ "$(times_spoken)" -eq $((before_spoken + 1)) ] ||
        fail "draw $1 was said $(($(times_spoken) - before_spoken)) times: $(calls)"
    read -r time flags text < <(spoken | tail -n 1)
    [ "$text" = "${readings[$number]}" ] ||
        fail "draw $1: the board shows $number, and the voice was asked to say '$text'"
    ((flags & SPF_ASYNC && flags & SPF_PURGEBEFORESPEAK && !(flags & (SPF_IS_FILENAME | SPF_IS_XML)))) ||
        fail "draw $1 was said with flags $flags, not asynchronously, purging, as text"
    purge=$(purge_after "$before_spoken")
    [ -n "$purge" ] || fail "draw $1 purged nothing before it was said: $(calls)"
    [ $((time - purge)) -ge $((roulette_ms / 2)) ] ||
        fail "draw $1 purged only $((time - purge)) ms before its number was said, not as it began"
    echo "draw $1: the board shows $number, said as $text (flags $flags), purged $((time - purge)) ms before"
}

# The caller chose the Japanese voice.
expect_japanese_voice() {
    wait_until eval 'calls | grep -q "^voice "' || fail "the caller chose no voice: $(calls)"
    [ "$(calls | grep '^voice ')" = "voice \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\$japanese_voice\"" ] ||
        fail "the caller chose another voice than the Japanese one: $(calls)"
}

start_logged_caller
expect_japanese_voice
expect_voice_item on Escape
for drawn in 1 2 3; do expect_draw_said "$drawn"; done
expect_voice_item on Down Return
expect_voice_item off Escape
xdotool key space
expect_drawn 4
# Said now, a call of the fourth number would come before the fifth's, on the voice's one thread.
expect_voice_item off Down Return
expect_draw_said 5
[ "$(times_spoken)" -eq 4 ] || fail "four of five draws were to be said, with 読み上げ off for one: $(calls)"
echo "with 読み上げ switched off by keys a draw said nothing; switched on, the next was said"

# The next Speak fails, as one does whose sound device has gone: the voice is made anew and the
# number said through it, at once.
: >"$sapi_fail"
expect_draw_said 6
[ ! -e "$sapi_fail" ] || fail "draw 6 asked for no Speak that could fail: $(calls)"
calls | grep -A2 '^failed ' | cut -d' ' -f1 | tr '\n' ' ' | grep -qx 'failed voice speak ' ||
    fail "after the failed Speak, no voice was made anew to say draw 6: $(calls)"
echo "a failed Speak: a voice made anew said the number"
close_caller

# Only the English voice: nothing in another language, and the menu says why.
wine reg delete "$tokens\\$japanese_voice" /f >>"$work_dir/registry.log" 2>&1 ||
    fail "the registry kept the Japanese voice"
start_logged_caller
expect_voice_item missing Escape
xdotool key space
expect_drawn 1
wait_until roulette_over || fail "the roulette did not end"
sleep 1  # a number is said as it settles
[ -z "$(calls)" ] || fail "without a Japanese voice the caller used one: $(calls)"
echo "with only an English voice, 読み上げ is disabled and says why, and nothing was said"
close_caller

# Narrator runs, and sets no flag: it says each number itself all the same.
add_voice "$japanese_voice" 411
wine "$narrator_running" &
narrator_pid=$!
start_logged_caller
expect_japanese_voice
expect_voice_item off Escape
xdotool key space
expect_drawn 1
wait_until roulette_over || fail "the roulette did not end"
sleep 1  # a number is said as it settles
[ "$(times_spoken)" -eq 0 ] || fail "with Narrator running, the caller said the draw too: $(calls)"
echo "with Narrator running, 読み上げ started off and nothing was said"
kill "$narrator_pid"  # before Wine is waited for, which would wait for it too
wait "$narrator_pid" 2>/dev/null || true
close_caller

# A screen reader runs: it says each number itself.
wine "$screen_reader_on" || fail "Windows' flag for a screen reader would not set"
start_logged_caller
expect_japanese_voice
expect_voice_item off Escape
xdotool key space
expect_drawn 1
expect_voice_item off Down Return
expect_draw_said 2
[ "$(times_spoken)" -eq 1 ] || fail "with a screen reader, the first draw was said too: $(calls)"
echo "with a screen reader running, 読み上げ started off; switched on by keys, the next draw was said"
close_caller
echo "PASSED: on Windows each draw is said once in Japanese, purged by the next, and only when 読み上げ is on"
