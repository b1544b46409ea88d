#!/usr/bin/env bash
# Installs the Debian packages that one purpose needs, when missing:
#   scripts/setup.sh run    building and running the caller (what scripts/start needs)
#   scripts/setup.sh windows  cross-building the caller for Windows (what scripts/build-windows needs):
#                           the packages, and Debian's source packages, from which Qt for Windows
#                           is built
#   scripts/setup.sh test   all of that, plus the tests, benchmarks, fuzzing and package checks
set -euo pipefail

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libxkbcommon-dev
    libxcb-screensaver0-dev  # the X screen saver held off during a game
    libpulse-dev             # the draws' sound, through PulseAudio or PipeWire
    libspeechd-dev           # the numbers called aloud, through the desktop's speech service
    speech-dispatcher speech-dispatcher-espeak-ng  # the caller calls each number through the system's Japanese voice
    fonts-ipafont-gothic     # Japanese glyphs instead of boxes (small, and quick to load)
    qt6-translations-l10n    # Qt's own texts in Japanese: role and action names, key names
)
windows_packages=(
    cmake ninja-build qt6-base-dev qt6-base-dev-tools  # the host's Qt builds Qt for Windows' code generators
    g++-mingw-w64-x86-64-posix  # the cross compiler, with the threads Qt needs
    dpkg-dev                 # apt-get source: Qt for Windows is built from Debian's qt6-base source
    nsis                     # the installer
    qt6-translations-l10n    # Qt's Japanese catalogue, shipped beside the program for Windows too
)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-private-dev     # the widget tests send key events with timestamps, as a window system does
    xvfb xauth xdotool imagemagick openbox  # the end-to-end tests' X server, window manager, input and screenshots
    x11-utils                # xprop and xwininfo: where a window manager put a window, and its frame
    x11-xserver-utils        # xrandr: one X screen split into two monitors, as a laptop and a projector
    orca at-spi2-core dbus-x11 python3-pyatspi  # the screen reader, its bus, and reading the tree from a test
    libatspi2.0-dev          # AT-SPI's role constants, for reading Qt's own role names in a widget test
    locales                  # a Japanese locale for the screen reader, built by the test itself
    weston qt6-wayland       # the caller under Wayland, nested in Xvfb
    mutter xwayland          # GNOME's compositor, nested in Xvfb, with its X server for X clients
    stress-ng                # a busy machine for the held-key test
    xscreensaver libxss1 python3-gi  # a real screen saver service, and the X saver's state read by a test
    pulseaudio pulseaudio-utils  # a sound server of a test's own, and its recorder
    pipewire pipewire-pulse wireplumber  # the sound server most desktops now run, started by a test as its own
    espeak-ng                # its command line, for the tests that check what the voice reads
    valgrind                 # the leak check
    dpkg-dev file lintian desktop-file-utils appstream  # building and checking the .deb
    clang libclang-rt-14-dev  # the fuzz target: clang with its libFuzzer and sanitizer runtimes
    wine wine64              # the Windows packages, installed and run under Wine
)

source_packages=true
case "${1:-}" in
    run) packages=("${run_packages[@]}") source_packages=false ;;
    windows) packages=("${windows_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${windows_packages[@]}" "${test_packages[@]}") ;;
    *)
        echo "usage: scripts/setup.sh run|windows|test" >&2
        exit 2
        ;;
esac

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    # Nothing may wait for an answer: no stdin, and dpkg keeps any configuration file already there.
    "${sudo[@]}" apt-get update -q </dev/null
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold \
        "${missing[@]}" </dev/null
fi

# apt-get source needs a deb-src entry beside each deb entry of Debian's package sources. Added
# here, with everything else apt is asked for, so that building Qt later asks apt for nothing.
enable_source_packages() {
    local list=/etc/apt/sources.list.d/zantie-bingo-src.sources
    if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
        return
    fi
    if [ ! -e "$list" ]; then
        local file
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -e "$file" ] && grep -q '^Types:.*\bdeb\b' "$file" || continue
            sed -e 's/^Types:.*/Types: deb-src/' "$file"
            echo
        done | "${sudo[@]}" tee "$list" >/dev/null
        if [ ! -s "$list" ] && [ -e /etc/apt/sources.list ]; then
            # One-line format (older Ubuntu and Debian installs).
            sed -n -e 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list |
                "${sudo[@]}" tee /etc/apt/sources.list.d/zantie-bingo-src.list >/dev/null
            "${sudo[@]}" rm -f "$list"
        fi
    fi
    "${sudo[@]}" apt-get update -q </dev/null
}
[ "$source_packages" = false ] || enable_source_packages
