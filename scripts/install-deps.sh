#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Safe to run again.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config ccache git
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-qpa-plugins libgl-dev
    qt6-base-private-dev
    libsodium-dev libzmq3-dev cppzmq-dev libprotobuf-dev protobuf-compiler
    nlohmann-json3-dev libeigen3-dev libutfcpp-dev
    libxkbcommon-dev libxkbcommon-x11-dev libxcb1-dev libwayland-dev
    libxcb-xinput-dev libxcb-xfixes0-dev libevdev-dev xdotool x11-xkb-utils
    libcurl4-openssl-dev libssl-dev libdw-dev libplist-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth x11-utils python3 util-linux openssl desktop-file-utils libnotify-bin
    fonts-noto-core fonts-noto-cjk
    clang-14 libclang-rt-14-dev
)

if [ "$(id -u)" -eq 0 ]; then
    SUDO=()
else
    SUDO=(sudo)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
