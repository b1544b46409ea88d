#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the caller need, when missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev libxkbcommon-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-ipafont-gothic     # Japanese glyphs instead of boxes (small, and quick to load)
    xvfb xauth xdotool imagemagick openbox  # the end-to-end tests' X server, window manager, input and screenshots
    valgrind                 # the leak check
    dpkg-dev file lintian desktop-file-utils appstream  # building and checking the .deb
    clang libclang-rt-14-dev  # the fuzz target: clang with its libFuzzer and sanitizer runtimes
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
