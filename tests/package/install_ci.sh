#!/usr/bin/env bash
# In CI only: installs the .deb with apt, starts the program the way a menu does, from its desktop
# entry's Exec line, sees its window, and removes the package again. On a developer's machine it
# installs nothing and is reported as skipped.
# shellcheck source-path=SCRIPTDIR
# usage: install_ci.sh DEB_DIR
set -euo pipefail
if [ "${CI:-}" != true ] || [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: installing the .deb system-wide runs only in CI (CI=true, as root);" >&2
    echo "SKIPPED: nothing was installed. Run with CI=true as root to include this check." >&2
    exit 77
fi

source "$(dirname "$0")/../e2e/x_session.sh"
source "$(dirname "$0")/deb_common.sh"
find_deb "$1"
package=$(dpkg-deb -f "$deb" Package)
is_installed() {
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep 'install ok installed' >/dev/null
}

# Only a package this check installed is removed again.
if is_installed; then
    echo "FAILED: $package is installed already; remove it first, this check installs it itself" >&2
    exit 1
fi
installed_here=false
remove_package() {
    if [ "$installed_here" = true ]; then
        installed_here=false
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -q "$package"
    fi
}
trap 'cleanup; remove_package' EXIT

deb_path=$(realpath "$deb")
installed_here=true
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb_path"
is_installed || fail "apt did not install $package"

desktop=$(dpkg -L "$package" | grep '^/usr/share/applications/.*\.desktop$' | head -n 1 || true)
[ -n "$desktop" ] || fail "the installed package has no desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
# Field codes such as %U are for the launcher, not part of the command.
read -ra exec_words <<<"${exec_line//%[a-zA-Z]/}"
[ ${#exec_words[@]} -eq 1 ] || fail "expected a bare command on the Exec line, got '$exec_line'"
program=$(command -v "${exec_words[0]}" || true)
# The command must resolve to the file the package installed, not to a build tree or another copy.
dpkg -L "$package" | grep -xF "$program" >/dev/null ||
    fail "Exec=$exec_line resolves to '$program', which $package did not install"

start_x
start_caller "$program" || true  # no window: reported below
[ -n "$window_id" ] || fail "the installed program showed no window titled 'Zantie Bingo Ver.1.00'"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""

remove_package
if is_installed; then
    echo "FAILED: apt-get remove left $package installed" >&2
    exit 1
fi
echo "PASSED: installed with apt, started from $desktop ($exec_line), window shown, removed again"
