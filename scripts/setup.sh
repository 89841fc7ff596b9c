#!/usr/bin/env bash
# Installs what the suite needs on Debian 12 or 13 (as root) and builds it.
# Idempotent: packages already present are not fetched again, and the build
# is incremental.  BUILD_DIR selects the build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev googletest libbenchmark-dev
          qt6-base-dev libgl-dev fonts-noto-cjk fonts-arphic-uming locales qt6-translations-l10n libqt6svg6 qt6-svg-dev
          xvfb xauth imagemagick x11-utils xdotool cups printer-driver-cups-pdf poppler-utils
          desktop-file-utils appstream librapidcheck-dev libcli11-dev nlohmann-json3-dev
          at-spi2-core dbus-daemon python3-pyatspi shared-mime-info libglib2.0-bin)
# Qt's SVG image and icon plug-ins (the programs' icons) are part of libqt6svg6
# up to Debian 12 and a package of their own from Debian 13 on.
release=$(. /etc/os-release && echo "${VERSION_ID:-}")
if [[ $release != 12 ]]; then packages+=(qt6-svg-plugins); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A comma-decimal locale, so the test suite can run under both conventions.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi

build=${BUILD_DIR:-build}
# Warnings as errors follow SUITE_WERROR on every run, not only on the one
# that made the build folder: a folder first made without it must not give
# the CI run a build that lets warnings through.  An unchanged setting costs
# no new configure.
werror=${SUITE_WERROR:-OFF}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR="$werror"
elif ! grep -qx "SUITE_WERROR:BOOL=$werror" "$build/CMakeCache.txt"; then
  cmake -S . -B "$build" -DSUITE_WERROR="$werror"
fi
cmake --build "$build" -j"$(nproc)"
