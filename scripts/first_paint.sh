#!/usr/bin/env bash
# Compares the first paint of taliset's main window with that of a plain Qt
# window of three widgets, each started afresh, alternately, N times (default
# 15), and prints the medians in milliseconds from the start of main().
#   scripts/first_paint.sh [runs]
# Needs a display (e.g. Xvfb) or QT_QPA_PLATFORM=offscreen, and a build with
# -DSUITE_BUILD_BENCHMARKS=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
probe=$(find "${BUILD_DIR:-build}" -type f -name taliset_first_paint_probe -perm -u+x | head -n 1)
[[ -n $probe ]] || { echo "taliset_first_paint_probe not built (configure with -DSUITE_BUILD_BENCHMARKS=ON)" >&2; exit 2; }
bare=() main=()
"$probe" bare >/dev/null; "$probe" main >/dev/null  # warm the file cache
for ((i = 0; i < runs; i++)); do
  bare+=("$("$probe" bare)")
  main+=("$("$probe" main)")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
b=$(median "${bare[@]}") m=$(median "${main[@]}")
echo "plain window: $b ms   main window: $m ms   ratio: $(awk -v m="$m" -v b="$b" 'BEGIN {printf "%.2f", m/b}')"
