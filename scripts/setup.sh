#!/usr/bin/env bash
# Installs the Debian packages that are missing: those that the build needs, and any named as arguments.
set -euo pipefail

packages=(g++ cmake ninja-build ccache mold halibut libgl-dev qt6-base-dev qt6-declarative-dev qt6-qpa-plugins
    libqt6sql6-sqlite qt6-translations-l10n fonts-noto-cjk xdg-utils libgtest-dev libgmock-dev libbenchmark-dev "$@")
# Qt speaks to IBus by itself, but needs a module for each Fcitx.
for input_method in fcitx fcitx5; do
    ! command -v "$input_method" >/dev/null || packages+=("$input_method-frontend-qt6")
done

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
