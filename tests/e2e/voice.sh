#!/usr/bin/env bash
# The real caller under Xvfb with a window manager, calling the numbers through a speech server
# of the test's own.
#   logged     a stand-in voice logs what it is asked to say: per draw by Space one utterance in
#              Japanese, the reading of the number the board shows as latest, asked once it is on
#              the board; a draw while it speaks cuts it short; nothing at start-up or on a reset,
#              nor with 読み上げ switched off through the context menu by keys.
#   with_orca  Orca runs, switched on as a desktop does (the accessibility bus's
#              ScreenReaderEnabled), through the same speech server: 読み上げ starts off and Orca's
#              "N番" is all that is said of a draw; switched on by keys, both are said.
#   recorded   the real espeak-ng voice and the caller's sound play into one null sink, recorded
#              as the room hears them: each call begins within 400 ms of the number settling,
#              its first 100 ms at least 6 dB louder than what still rings of the chime, and it
#              ends before a draw made 3 s after the settle begins. The caller's own clip, from
#              DRAW_SOUND_CLIP, is taken away from the recording to leave the voice.
#   no_server  no speech server at its address, then one that is stopped (SIGSTOP), then one
#              stopped as it speaks the first draw: three draws by Space each end their roulette,
#              nothing (more) is spoken, and the caller ends at once when its window is closed.
#   restarted  the speech server ends mid-game (SIGTERM, as a package upgrade does) and starts
#              again at the same address: meanwhile 読み上げ says the voice is missing, and the
#              first draw once the server answers again is called, with the item back as it was.
#   late       the speech server starts only after the caller, which shows the voice missing
#              until then: the next draw is called.
#   killed     the speech server is killed (SIGKILL) mid-game and never comes back: three draws
#              keep their pace, nothing more is said, and 読み上げ says the voice is missing.
# usage: voice.sh PATH_TO_CALLER logged|with_orca|recorded|no_server|restarted|late|killed
#                 DRAW_SOUND_CLIP
source "$(dirname "$0")/x_session.sh"
caller=$1
case=$2
clip_maker=$3

source "$(dirname "$0")/number_readings.sh"

# The board's cells in a fresh game, found by the undrawn cells' colour, in the board's order:
# five a row, 1 at the top left. Sets cell_centres.
find_board_cells() {
    import -window "$window_id" "$work_dir/fresh.png"
    mapfile -t cell_centres < <(convert "$work_dir/fresh.png" -crop "$board_box" +repage \
        -fill black +opaque '#f0f0f0' -fill white -opaque '#f0f0f0' -morphology Erode Square:2 \
        -colorspace gray -define connected-components:verbose=true -connected-components 8 null: |
        awk '/gray\(255\)/ && $4 > 500 { split($3, c, ","); printf "%d %d\n", c[2], c[1] }' |
        sort -n -k1,1 | awk '{ print int((NR - 1) / 5), $2, $1 }' |
        sort -n -k1,1 -k2,2 | awk '{ print $2 "," $3 }')
    [ "${#cell_centres[@]}" -eq 75 ] || fail "the board shows ${#cell_centres[@]} undrawn cells, not 75"
}

# The number whose cell shows the latest draw's colour, by the cell nearest its centre.
latest_number() {
    local centre
    import -window "$window_id" "$work_dir/main.png"
    centre=$(convert "$work_dir/main.png" -crop "$board_box" +repage \
        -fill black +opaque '#303030' -fill white -opaque '#303030' -morphology Erode Square:2 \
        -colorspace gray -define connected-components:verbose=true -connected-components 8 null: |
        awk '/gray\(255\)/ && $4 > 500 { print $3; exit }')
    [ -n "$centre" ] || return 1
    printf '%s\n' "${cell_centres[@]}" | awk -v c="$centre" '
        BEGIN { split(c, p, ",") }
        { split($0, q, ","); d = (q[1] - p[1]) ^ 2 + (q[2] - p[2]) ^ 2
          if (NR == 1 || d < best) { best = d; number = NR } }
        END { print number }'
}

utterances() { grep -c '^start' "$speech_log" || true; }
voice_done() {
    wait_until eval 'grep -q "^end" <(tail -n 1 "$speech_log")' || fail "the voice did not end"
}

# Space draws; the board then shows the number, and the voice is asked to say its reading, in
# Japanese, once and after the board shows it.
expect_draw_called() {
    local drawn=$1 before number line
    before=$(utterances)
    xdotool key space
    expect_drawn "$drawn"
    number=$(latest_number) || fail "no cell shows the latest draw"
    wait_until eval '[ "$(utterances)" -gt "$before" ]' || fail "draw $drawn ($number) was not called"
    line=$(grep '^start' "$speech_log" | tail -n 1)
    [ "$(utterances)" -eq $((before + 1)) ] || fail "draw $drawn was called $(($(utterances) - before)) times"
    [ "$(cut -f3 <<<"$line")" = ja ] || fail "draw $drawn was called in '$(cut -f3 <<<"$line")', not Japanese"
    [ "$(cut -f4 <<<"$line")" = "${readings[$number]}" ] ||
        fail "draw $drawn: the board shows $number, and the voice said '$(cut -f4 <<<"$line")'"
    echo "draw $drawn: the board shows $number, and the voice said ${readings[$number]}"
}

# How 読み上げ shows in the window's menu, opened by the Menu key and closed by Escape: "greyed"
# while it says the voice is missing (greyed, unchecked), "dark" while it is there to choose (black
# text). It is the menu's second and last item: the lower half of the menu.
voice_item() {
    local menu dark
    xdotool key Menu
    wait_until menu_open || fail "the Menu key opened no menu"
    menu=$(xdotool search --onlyvisible --pid "$app_pid" | grep -vx "$window_id" | head -n 1)
    import -window "$menu" "$work_dir/menu.png"
    xdotool key Escape
    wait_until eval '! menu_open' || fail "Escape did not close the menu"
    dark=$(convert "$work_dir/menu.png" -gravity south -crop 100%x50%+0+0 +repage \
        -colorspace gray -threshold 30% -negate -format '%[fx:round(mean*w*h)]' info:)
    [ "$dark" -gt 20 ] && echo dark || echo greyed
}
voice_shown_missing() { [ "$(voice_item)" = greyed ]; }
voice_shown_present() { [ "$(voice_item)" = dark ]; }

# Space draws, and its roulette ends, however the voice fares; nothing is said of it.
expect_draw_unsaid() {
    local before
    before=$(utterances)
    xdotool key space
    expect_drawn "$1"
    wait_until roulette_over || fail "$2: roulette $1 did not end"
    sleep 1  # a call is asked for at once once the number settles
    [ "$(utterances)" -eq "$before" ] || fail "$2: draw $1 was called: $(spoken_by_voice | tail -n 1)"
}

# The caller with the logging voice's server, and the board read for its cells.
start_with_voice() {
    start_x
    start_window_manager
    start_speech_server log
    start_caller "$caller"
    [ -n "$window_id" ] || fail "the main window did not appear"
    xdotool windowactivate --sync "$window_id"
    find_board_cells
}

case "$case" in
restarted)
    start_with_voice
    voice_shown_present || fail "with the server running, 読み上げ did not show as there"
    expect_draw_called 1
    voice_done
    stop_speech_server TERM
    expect_draw_unsaid 2 "the server gone"
    wait_until voice_shown_missing || fail "with the server gone, 読み上げ did not say the voice is missing"
    echo "with the server gone, 読み上げ says the voice is missing"
    launch_speech_server
    expect_draw_called 3
    wait_until voice_shown_present || fail "with the server back, 読み上げ did not come back"
    echo "PASSED: the first draw once the server answered again was called, and 読み上げ came back"
    ;;
late)
    start_x
    start_window_manager
    prepare_speech_server log
    start_caller "$caller"
    [ -n "$window_id" ] || fail "the main window did not appear"
    xdotool windowactivate --sync "$window_id"
    find_board_cells
    wait_until voice_shown_missing || fail "with no server yet, 読み上げ did not say the voice is missing"
    echo "with no server yet, 読み上げ says the voice is missing"
    launch_speech_server
    expect_draw_called 1
    wait_until voice_shown_present || fail "with the server started, 読み上げ did not come back"
    echo "PASSED: a server started after the caller calls the next draw, and 読み上げ comes back"
    ;;
killed)
    start_with_voice
    voice_shown_present || fail "with the server running, 読み上げ did not show as there"
    expect_draw_called 1
    voice_done
    stop_speech_server KILL
    for drawn in 2 3 4; do
        expect_draw_unsaid "$drawn" "the server killed"
    done
    echo "with the server killed, three draws by Space"
    wait_until voice_shown_missing || fail "with the server killed, 読み上げ did not say the voice is missing"
    echo "PASSED: with the server killed, the draws keep their pace and 読み上げ says the voice is missing"
    ;;
logged)
    start_with_voice
    # Whatever the caller says at start-up, it says within a second of its window.
    sleep 1
    [ "$(utterances)" -eq 0 ] || fail "the caller spoke at start-up: $(spoken_by_voice)"

    expect_draw_called 1
    voice_done

    # A draw while the voice speaks (the stand-in takes 1.5 s) cuts it short: the next Space
    # comes as soon as the call has begun, when the roulette is over.
    xdotool key space
    wait_until eval '[ "$(utterances)" -eq 2 ]' || fail "draw 2 was not called"
    expect_draw_called 3
    [ "$(awk '$1 == "start" { starts++ } $1 == "end" { ends++ } END { print starts - ends }' \
        "$speech_log")" -ge 1 ] || fail "the third draw did not cut the second call short: $(cat "$speech_log")"
    echo "a draw while the voice spoke cut it short"

    # 読み上げ off, through the menu by keys: the Menu key, Down to 読み上げ, Return.
    voice_done
    xdotool key Menu
    wait_until menu_open || fail "the Menu key opened no menu"
    xdotool key Down Return
    wait_until eval '! menu_open' || fail "Return did not close the menu"
    before=$(utterances)
    xdotool key space
    expect_drawn 4
    sleep 1  # a call is asked for at once once the number settles
    [ "$(utterances)" -eq "$before" ] || fail "with 読み上げ off, the voice said $(spoken_by_voice | tail -n 1)"
    echo "with 読み上げ off, nothing was said"

    # 読み上げ on again, by keys: the next draw is called.
    xdotool key Menu
    wait_until menu_open || fail "the Menu key opened no menu"
    xdotool key Down Return
    wait_until eval '! menu_open' || fail "Return did not close the menu"
    wait_until roulette_over || fail "the fourth roulette did not end"
    expect_draw_called 5

    # A reset, answered はい (Shift+Tab from the default いいえ): the voice stops, says nothing.
    voice_done
    before=$(utterances)
    xdotool mousemove --window "$window_id" 320 571 click 1
    wait_until window_shown 'リセット' || fail "the reset button asked nothing"
    xdotool key shift+Tab space
    expect_drawn 0
    sleep 1
    [ "$(utterances)" -eq "$before" ] || fail "the reset was called: $(spoken_by_voice | tail -n 1)"
    echo "PASSED: each draw called once in Japanese, cut short by the next, silent when off and on a reset"
    ;;
with_orca)
    screen_reader=1
    start_x  # with the speech server's stand-in voice, and Orca speaking through it
    # A desktop's switch for its screen reader; Orca itself only reads it.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
        fail "the accessibility bus did not take ScreenReaderEnabled"
    start_caller "$caller"
    [ -n "$window_id" ] || fail "the main window did not appear"
    xdotool windowactivate --sync "$window_id"
    wait_until eval 'spoken | grep -q "Zantie Bingo"' || fail "Orca never presented the main window"
    find_board_cells
    for drawn in 1 2; do
        if [ "$drawn" = 2 ]; then  # 読み上げ on, by keys, each once Orca has read the item
            heard=$(spoken | wc -l)
            xdotool key Menu
            wait_until eval 'spoken | tail -n +$((heard + 1)) | grep -q 効果音' ||
                fail "Orca did not read the menu's first item"
            xdotool key Down
            wait_until eval 'spoken | tail -n +$((heard + 1)) | grep -q 読み上げ' ||
                fail "Orca did not read 読み上げ"
            item=$(spoken | tail -n +$((heard + 1)) | grep 読み上げ | tail -n 1)
            [ "$item" = "読み上げ." ] || fail "with Orca running, Orca read the item as '$item', not off"
            xdotool key Return
            wait_until eval '! menu_open' || fail "Return did not close the menu"
        fi
        xdotool key space
        expect_drawn "$drawn"
        number=$(latest_number) || fail "no cell shows the latest draw"
        wait_until eval 'spoken | grep -Eq "(^| )${number}番"' || fail "Orca did not speak $number"
        if [ "$drawn" = 1 ]; then
            sleep 1  # a call is asked for at once once the number settles
            ! spoken_by_voice | grep -qx "${readings[$number]}" ||
                fail "with Orca running, the caller called $number itself too"
            echo "draw 1: Orca spoke ${number}番, and the caller said nothing"
        else
            wait_until eval 'spoken_by_voice | grep -qx "${readings[$number]}"' ||
                fail "with 読み上げ switched on, the caller did not call $number"
            echo "draw 2: Orca spoke ${number}番, and the caller said ${readings[$number]}"
        fi
    done
    echo "PASSED: with a screen reader on, 読み上げ starts off; switched on, both are heard"
    ;;
recorded)
    start_x
    start_window_manager
    start_room_recording "$clip_maker"
    start_caller "$caller"
    [ -n "$window_id" ] || fail "the main window did not appear"
    xdotool windowactivate --sync "$window_id"
    # Three draws, each by a host who waits 3 s after the number settles before the next.
    for drawn in 1 2 3; do
        xdotool key space
        expect_drawn "$drawn"
        wait_until roulette_over || fail "roulette $drawn did not end"
        sleep 3
    done
    report=$(/usr/bin/python3 "$(dirname "$0")/voice_over_chime.py" "$work_dir/room.raw" \
        "$work_dir/making_way.raw" "$work_dir/ringing.raw" 3) || fail "what the room heard: $report"
    awk '{ printf "draw %d: the voice began %s ms after the number settled, %s dB over a chime that %s\n",
        NR, $1, $2, $3 == "makes_way" ? "made way" : "rang out" }' <<<"$report"
    # The first draw may come while the caller still looks for its voice (espeak-ng lists some
    # 13 000 voices): it is called once the voice is found, over a chime that rang out.
    awk 'NR > 1 && ($1 > 400 || $2 < 6 || $3 != "makes_way") { exit 1 }' <<<"$report" ||
        fail "once the voice is found, each call must begin within 400 ms of the settle, at least 6 dB over a chime that makes way"
    echo "PASSED: each number called, within 400 ms of its settle and over the chime once the voice is found, and done before the next draw"
    ;;
no_server)
    start_x
    start_window_manager
    # First no server at all: the address leads nowhere.
    mkdir -p "$speech_dir" && : >"$speech_log"
    export SPEECHD_ADDRESS="unix_socket:$work_dir/no-speech.sock"
    for server in none stopped stopped_mid_game; do
        case $server in
            stopped)
                start_speech_server log
                kill -STOP "$speech_pid"
                ;;
            stopped_mid_game)
                kill -CONT "$speech_pid"
                : >"$speech_log"
                ;;
        esac
        start_caller "$caller"
        [ -n "$window_id" ] || fail "$server: the main window did not appear"
        xdotool windowactivate --sync "$window_id"
        if [ "$server" = stopped_mid_game ]; then
            # One draw called, and the server stops as the voice speaks.
            xdotool key space
            expect_drawn 1
            wait_until eval '[ "$(utterances)" -eq 1 ]' || fail "$server: draw 1 was not called"
            kill -STOP "$speech_pid"
            first=2
        else
            first=1
        fi
        for drawn in $(seq "$first" $((first + 2))); do
            xdotool key space
            expect_drawn "$drawn"
            wait_until roulette_over || fail "$server: roulette $drawn did not end"
        done
        echo "$server: three draws by Space"
        [ "$(utterances)" -eq $((first - 1)) ] || fail "$server: the voice spoke: $(cat "$speech_log")"
        started=$(date +%s%N)
        xdotool key alt+F4
        wait_until eval '! running "$app_pid"' || fail "$server: the caller did not end after Alt+F4"
        ended=$((($(date +%s%N) - started) / 1000000))
        echo "$server: the caller ended $ended ms after Alt+F4"
        [ "$ended" -le 1000 ] || fail "$server: the caller took $ended ms to end"
        app_pid=""
    done
    echo "PASSED: without a speech server, and with a stopped one, the draws keep their pace and the caller ends at once"
    ;;
*) fail "no case '$case'" ;;
esac
