#!/usr/bin/env bash
# Installs, when missing, every Debian 12 package that building, running and testing need.
# Safe to run again: packages already present are not touched. Given package names, it installs
# those instead (the Windows scripts use it so).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-webengine-dev libgl1-mesa-dev
  qt6-qpa-plugins
  nlohmann-json3-dev zlib1g-dev libssl-dev gpgv gnupg
  yt-dlp ffmpeg
  xvfb xauth libxcb1-dev
  fonts-liberation2  # metric-compatible with Arial, the family the window's styles name
  fonts-dejavu-core fonts-droid-fallback  # Arabic and Japanese glyphs, for the translated windows
  qt6-l10n-tools qt6-translations-l10n  # lrelease compiles the catalogues; Qt's own catalogues
  python3 ca-certificates
  clang libclang-rt-14-dev
  dbus-daemon
  desktop-file-utils appstream lintian dpkg-dev file x11-utils
)

if [ $# -gt 0 ]; then PACKAGES=("$@"); fi

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
