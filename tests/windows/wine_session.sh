# Sourced by the Windows tests: the end-to-end tests' X session with a window manager, and a fresh
# Wine prefix of the test's own in which the caller is installed or unpacked, as on a Windows
# laptop that has never seen it.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x_session.sh"
if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
    echo "SKIPPED: Wine is not installed" >&2
    exit 77
fi

export WINEPREFIX="$work_dir/wine" WINEDEBUG=-all
# No Mono or Gecko install prompts, and no menu entries written into this machine's own desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; cleanup' EXIT
# A program under Wine answers more slowly than a native one, above all on a busy machine.
wait_seconds=15

# Starts the X server, its window manager and Wine in a new prefix; sets windows_home, the
# Windows user's own folder as the test sees it.
start_wine() {
    start_x
    start_window_manager
    wine wineboot --init >"$work_dir/wineboot.log" 2>&1 || fail "Wine would not set up its prefix"
    # Windows' own Japanese interface font, which the caller asks for, stands for IPA's here:
    # fontconfig offers it to Wine, and the caller then draws every text as a Japanese Windows would.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Yu Gothic UI' /t REG_SZ \
        /d 'IPAPGothic' /f >>"$work_dir/wineboot.log" 2>&1 || fail "Wine took no font replacement"
    wineserver -w
    windows_home="$WINEPREFIX/drive_c/users/$(id -un)"
    [ -d "$windows_home" ] || fail "Wine made no user folder"
}

# Starts a Windows program or shortcut the way Explorer does (wine start), and waits for the
# caller's main window; sets window_id. Wine's and the program's output go to LOG, by default
# app.log in the work folder.
# usage: start_windows_caller PROGRAM [LOG]
start_windows_caller() {
    wine start /unix "$1" >>"${2:-$work_dir/app.log}" 2>&1 || fail "Wine could not start $1"
    window_id=$(find_window 'Zantie Bingo Ver\.1\.00' 60) ||
        fail "the main window did not appear under Wine in a minute"
    wait_seconds=60 wait_until window_painted "$window_id" ||
        fail "the main window showed nothing under Wine in a minute"
    xdotool windowactivate --sync "$window_id"
}
