#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when
# something is missing (apt-get update runs at most once). Extra arguments are
# further packages a script needs.
set -euo pipefail

PACKAGES=(
    g++ cmake make
    qtbase5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
    libfast-float-dev libgtest-dev libgmock-dev libbenchmark-dev
    poppler-utils fonts-dejavu-core xvfb xauth
    "$@"
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y "${missing[@]}"
fi
