#!/usr/bin/env bash
# Sets everything up and starts one program: taliset (default), corvane,
# mirrow, quenby or pellan.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-taliset}
case $program in
  taliset|corvane|mirrow|quenby|pellan) ;;
  *) echo "Unknown program '$program': choose taliset, corvane, mirrow, quenby or pellan." >&2; exit 2 ;;
esac
bash scripts/setup.sh
build=${BUILD_DIR:-build}
exe=$(find "$build" -type f -name "$program" -perm -u+x 2>/dev/null | head -n 1)
if [[ -z $exe ]]; then
  echo "$program has no window yet; nothing to start."
  exit 0
fi
exec "$exe"
