#!/usr/bin/env bash
# Installs every Debian package the build and the tests need, when it is missing. With
# --desktop also the desktop program's toolkit and the virtual X server its tests run under.
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libicu-dev bison python3 ccache wamerican libpcre2-dev nlohmann-json3-dev libxml2-utils libxml2-dev clang libclang-rt-14-dev libjemalloc-dev)
if [ "${1:-}" = "--desktop" ]; then
  packages+=(qt6-base-dev libqscintilla2-qt6-dev libgl-dev xvfb xauth)
  packages+=(libx11-dev libxtst-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
