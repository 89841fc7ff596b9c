#!/usr/bin/env bash
# Compares the first paint of taliset's main window with that of a plain Qt
# window of three widgets, each started afresh, alternately, N times (default
# 15), and prints the medians in milliseconds from the start of main().  The
# plain window is measured twice: at its own small size, and at the size of
# the main window (so both fill and send the same number of pixels).
#   scripts/first_paint.sh [runs]
# Needs a display (e.g. Xvfb) or QT_QPA_PLATFORM=offscreen, and a build with
# -DSUITE_BUILD_BENCHMARKS=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
probe=$(find "${BUILD_DIR:-build}" -type f -name taliset_first_paint_probe -perm -u+x | head -n 1)
[[ -n $probe ]] || { echo "taliset_first_paint_probe not built (configure with -DSUITE_BUILD_BENCHMARKS=ON)" >&2; exit 2; }
# The main window's size; the first runs also warm the file cache.
size=$("$probe" main 2>&1 >/dev/null | grep -Eo '^[0-9]+x[0-9]+$' | tail -n 1)
"$probe" bare >/dev/null; "$probe" bare "$size" >/dev/null
bare=() sized=() main=()
for ((i = 0; i < runs; i++)); do
  bare+=("$("$probe" bare 2>/dev/null)")
  sized+=("$("$probe" bare "$size" 2>/dev/null)")
  main+=("$("$probe" main 2>/dev/null)")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
b=$(median "${bare[@]}") s=$(median "${sized[@]}") m=$(median "${main[@]}")
ratio() { awk -v m="$1" -v b="$2" 'BEGIN {printf "%.2f", m/b}'; }
echo "plain window: $b ms   plain window at ${size}: $s ms   main window: $m ms"
echo "ratio to the plain window: $(ratio "$m" "$b")   to the plain window at the same size: $(ratio "$m" "$s")"
