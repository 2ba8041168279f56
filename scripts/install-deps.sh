#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# and only those that are missing. Run as root.
set -euo pipefail

packages=(
  qt6-base-dev libsqlcipher-dev libssl-dev sqlcipher
  xvfb xauth cups-bsd poppler-utils fonts-dejavu-core qt6-translations-l10n
  ninja-build cmake g++ pkg-config libgtest-dev libbenchmark-dev
  dbus at-spi2-core python3-pyatspi xdotool orca
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
