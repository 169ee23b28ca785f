#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Parlavox need.
# Safe to run again: only missing packages are fetched.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsqlitecpp-dev libsqlite3-dev libicu-dev
  libbenchmark-dev
  xvfb xdotool x11-utils libxcb-damage0-dev libxcb-xtest0-dev
  clang clang-format
  fonts-dejavu-core iso-flags-png-320x240
  qt6-qpa-plugins dpkg-dev desktop-file-utils appstream lintian
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
  libaubio-dev libespeak-ng-dev qt6-charts-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-pulseaudio
  pulseaudio pulseaudio-utils sox python3
  festival festvox-kallpc16k festvox-us-slt-hts festvox-italp16k flite
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
