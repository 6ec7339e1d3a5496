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

locale -a 2>/dev/null | grep -qix 'ar_SA\.utf-\?8' || $sudo localedef -i ar_SA -f UTF-8 ar_SA.UTF-8
