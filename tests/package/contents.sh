#!/usr/bin/env bash
# What the .deb holds and declares: its dependencies, its files, and desktop entry and AppStream
# metadata that Debian's validators accept and that agree with each other and with the package.
# shellcheck source-path=SCRIPTDIR
# usage: contents.sh DEB_DIR
set -euo pipefail
source "$(dirname "$0")/deb_common.sh"
find_deb "$1"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# Depends: the font alternative and PulseAudio's library as written, and what shlibdeps derives
# from the linked libraries.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
declare -A depends_wanted=(
    ['^fonts-noto-cjk \| fonts-ipafont-gothic$']="the CJK font alternative"
    ['^qt6-translations-l10n$']="Qt's own Japanese texts"
    ['^libqt6widgets6 \(>= [0-9.]+\)$']="Qt Widgets, from shlibdeps"
    ['^libqt6gui6 \(>= [0-9.]+\)$']="Qt Gui, from shlibdeps"
    ['^libqt6core6 \(>= [0-9.]+\)$']="Qt Core, from shlibdeps"
    ['^libqt6dbus6 \(>= [0-9.]+\)$']="Qt D-Bus, from shlibdeps"
    ['^libpulse0$']="PulseAudio's client library, which the sound opens at run time"
    ['^libxcb-screensaver0$']="the X screen saver extension, from shlibdeps"
    ['^libc6 \(>= [0-9.]+\)$']="the C library, from shlibdeps"
)
mapfile -t depends_entries < <(printf '%s\n' "$depends" | sed 's/, /\n/g')
for pattern in "${!depends_wanted[@]}"; do
    printf '%s\n' "${depends_entries[@]}" | grep -E "$pattern" >/dev/null ||
        fail "Depends lacks ${depends_wanted[$pattern]} ($pattern)"
done

# Recommends: the speech service and its Japanese voice, which the caller runs without.
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "speech-dispatcher, speech-dispatcher-espeak-ng" ] ||
    fail "Recommends is '$recommends', not the speech service and its Japanese voice"

# Exactly these files: nothing missing, and no test, benchmark or build leftover shipped.
expected_files=$(sort <<'LIST'
usr/bin/zantie-bingo
usr/share/applications/io.github.zantie.Bingo.desktop
usr/share/doc/zantie-bingo/changelog.gz
usr/share/doc/zantie-bingo/copyright
usr/share/icons/hicolor/scalable/apps/io.github.zantie.Bingo.svg
usr/share/man/ja/man6/zantie-bingo.6.gz
usr/share/man/man6/zantie-bingo.6.gz
usr/share/metainfo/io.github.zantie.Bingo.metainfo.xml
LIST
)
actual_files=$(cd "$root" && find . -type f -printf '%P\n' | sort)
if [ "$actual_files" != "$expected_files" ]; then
    fail "the package's files differ from the expected list:"
    diff <(echo "$expected_files") <(echo "$actual_files") >&2 || true
fi

desktop=$root/usr/share/applications/io.github.zantie.Bingo.desktop
metainfo=$root/usr/share/metainfo/io.github.zantie.Bingo.metainfo.xml
if [ -f "$desktop" ] && [ -f "$metainfo" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    # The whole tree: the metainfo's launchable must name a desktop entry that is installed.
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"

    desktop_key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
    icon=$(desktop_key Icon)
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
        fail "Icon=$icon names no icon in the package"
    # Field codes such as %U are for the launcher, not part of the command.
    read -ra exec_words <<<"$(desktop_key Exec | sed 's/%[a-zA-Z]//g')"
    program=$root/usr/bin/${exec_words[0]:-}
    if ! { [ -f "$program" ] && [ -x "$program" ]; }; then
        fail "Exec=$(desktop_key Exec) does not start the packaged program"
    fi

    # Japanese beside the English: the menu's name, and every text a software centre shows.
    grep -qx 'Name\[ja\]=ビンゴ抽選機 Zantie Bingo' "$desktop" || fail "the desktop entry has no Name[ja]"
    for element in name summary developer_name p li; do
        english=$(grep -c "<$element>" "$metainfo" || true)
        japanese=$(grep -c "<$element xml:lang=\"ja\">" "$metainfo" || true)
        [ "$english" -ge 1 ] && [ "$japanese" -eq "$english" ] ||
            fail "metainfo: $english <$element> in English, $japanese in Japanese"
    done

    version=$(dpkg-deb -f "$deb" Version)
    # The newest release comes first in both files.
    release=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
    [ "$release" = "$version" ] ||
        fail "metainfo's latest release is '$release', the package is $version"
    changelog=$root/usr/share/doc/zantie-bingo/changelog.gz
    changelog_version=$(zcat "$changelog" | dpkg-parsechangelog -l- -S Version || true)
    [ "$changelog_version" = "$version" ] ||
        fail "changelog's latest entry is '$changelog_version', the package is $version"
fi

# Both manual pages name the buttons as the screen shows them.
for page in man/man6 man/ja/man6; do
    page=$root/usr/share/$page/zantie-bingo.6.gz
    [ -f "$page" ] || continue  # missing: reported with the file list
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)
    for button in '抽 選' 'リセット' '全画面 (F11)'; do
        grep -qF "$button" <<<"$text" || fail "${page#"$root"} does not name the button $button"
    done
done

# A run path such as Qt's default $ORIGIN one would let files beside /usr/bin/zantie-bingo stand in
# for the system's Qt.
program=$root/usr/bin/zantie-bingo
if [ -f "$program" ] && readelf -d "$program" | grep -E 'R(UN)?PATH' >&2; then
    fail "the program carries a run path (above)"
fi

icon_file=$root/usr/share/icons/hicolor/scalable/apps/io.github.zantie.Bingo.svg
[ ! -f "$icon_file" ] || [ "$(file -b --mime-type "$icon_file")" = image/svg+xml ] ||
    fail "the icon is not an SVG image"

[ "$failures" -eq 0 ] || exit 1
echo "PASSED: the package's Depends, files, desktop entry and metainfo are right"
