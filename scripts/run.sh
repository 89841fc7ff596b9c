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
exe=$build/$program/$program
if [[ ! -x $exe ]]; then
  echo "$program was not built (see the output above)." >&2
  exit 1
fi
exec "$exe"
