#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build and test the project,
# skipping what is already there, and makes the Arabic locale that
# scripts/test-sanitized.sh runs the tests in.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config locales
    qt6-base-dev qt6-base-private-dev qt6-svg-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    libgl-dev libzip-dev libxcb-shape0-dev libxcb-xfixes0-dev
    appstream desktop-file-utils shared-mime-info libglib2.0-bin libxml2-utils man-db
    fonts-dejavu-core xvfb xauth ccache xdotool x11-utils imagemagick
    openbox xfwm4 kwin-x11 mutter xcompmgr picom dbus-daemon
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale is made the Debian way: its line in /etc/locale.gen, then
# locale-gen. A locale made by localedef alone is lost at the next
# locale-gen, dpkg-reconfigure locales or glibc update, which rebuild the
# locale archive from that file.
locale_line="ar_SA.UTF-8 UTF-8"
if ! grep -qx "$locale_line" /etc/locale.gen 2>/dev/null; then
    if grep -qx "# *$locale_line" /etc/locale.gen 2>/dev/null; then
        $sudo sed -i "s/^# *${locale_line}\$/${locale_line}/" /etc/locale.gen
    else
        echo "$locale_line" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
    $sudo locale-gen
fi
"$(dirname "$0")/has-locale.sh" ar_SA.UTF-8 || $sudo locale-gen
