#!/usr/bin/env bash
# Start-up benchmark (not a test): starts each program under Xvfb and measures
# the time from exec to its first window on screen, median of RUNS runs
# (default 9), beside a bare Qt Widgets window built here, and prints the
# ratios and each program's peak memory.  Run after scripts/setup.sh.
#
#   scripts/startup.sh [program...]     BUILD_DIR (default build), RUNS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${RUNS:-9}
programs=("$@")
((${#programs[@]})) || programs=(taliset corvane mirrow quenby pellan)

need=()
for p in libx11-dev xvfb xauth x11-utils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

work=$build/startup
mkdir -p "$work"
cc -O2 -o "$work/mapwait" scripts/startup/mapwait.c -lX11
flags=$(pkg-config --cflags --libs Qt6Widgets)
# shellcheck disable=SC2086
g++ -std=c++20 -O2 -fPIC -o "$work/bare" scripts/startup/bare.cpp $flags

display=:$((70 + RANDOM % 20))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

# All programs and the bare window are started in turn, RUNS rounds, so a
# busy moment of the machine hits them alike; one start of each first, so
# every program meets warm caches as a user's second start does.
exes=("$work/bare")
names=(bare)
for p in "${programs[@]}"; do
  if [[ -x $build/$p/$p ]]; then exes+=("$build/$p/$p"); names+=("$p"); else echo "$p: not built"; fi
done
for exe in "${exes[@]}"; do DISPLAY=$display "$work/mapwait" "$exe" >/dev/null || true; done
declare -A times
for ((i = 0; i < runs; i++)); do
  for k in "${!exes[@]}"; do
    times[$k]+="$(DISPLAY=$display QT_QPA_PLATFORM=xcb "$work/mapwait" "${exes[$k]}" || echo "${exes[$k]}: run $i failed" >&2)"$'\n'
  done
done
# Median start-up time (ms) and the peak memory (kB) of that run.
median() { sort -n | awk 'NF {t[++n]=$1; m[n]=$2} END {k=int((n+1)/2); if (n) print t[k], m[k]; else print 0, 0}'; }
read -r bare_ms bare_kb < <(printf '%s' "${times[0]}" | median)
printf '%-10s %10s %8s %12s\n' program "start ms" ratio "peak MiB"
for k in "${!exes[@]}"; do
  read -r ms kb < <(printf '%s' "${times[$k]}" | median)
  awk -v p="${names[$k]}" -v ms="$ms" -v kb="$kb" -v base="$bare_ms" 'BEGIN {printf "%-10s %10.1f %8.2f %12.1f\n", p, ms, ms / base, kb / 1024}'
done
