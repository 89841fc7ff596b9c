#!/usr/bin/env bash
# Sets everything up, builds, and runs every test twice: under a full-stop
# locale and under a comma-decimal locale.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
export QT_QPA_PLATFORM=offscreen
for loc in C.UTF-8 de_DE.UTF-8; do
  echo "== tests under LANG=$loc"
  LANG=$loc LC_ALL=$loc ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
done
