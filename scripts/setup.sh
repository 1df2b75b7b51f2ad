#!/usr/bin/env bash
# Installs every Debian package the game, its tools and its tests need.
# Safe to run again: it only installs what is missing.
#
#   bash scripts/setup.sh                 what the game, its tools and tests need
#   bash scripts/setup.sh --sanitizers    also clang 16 and its sanitizer and libFuzzer
#                                         runtimes, for the ASan+UBSan and fuzz builds
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libbullet-dev libepoxy-dev libglm-dev nlohmann-json3-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libenet-dev libicu-dev
  xvfb xauth mesa-utils libgl1-mesa-dri
  xdotool sysstat matchbox-window-manager
  fonts-noto-core fonts-noto-cjk
)

# Only on request: the developer builds that look for memory and undefined-behaviour
# faults. Debian 12's default clang 14 cannot compile the game; clang 16 can.
for argument in "$@"; do
  case "$argument" in
    --sanitizers) PACKAGES+=(clang-16 libclang-rt-16-dev llvm-16) ;;
    *) echo "setup.sh: unknown option '$argument' (known: --sanitizers)" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
