#!/usr/bin/env bash
# Installs the Debian 12 packages that Quillmere builds, tests and runs with.
# A no-op when every package is already present.
set -euo pipefail

packages=(
    g++ cmake ninja-build make pkg-config
    clang-format
    qt6-base-dev libqt6sql6-sqlite libsqlite3-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools
    liblog4cxx-dev
    libgmp-dev
    libgtest-dev libgmock-dev
    libbenchmark-dev
    xvfb xauth imagemagick
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
