#!/usr/bin/env bash
# Start-up benchmark (not a test): starts each program under Xvfb and measures
# the time from exec to its first window on screen, median of RUNS runs
# (default 9), beside a bare Qt Widgets window built here, and prints the
# ratios and each program's peak memory.  The bare window is measured twice:
# with Latin labels (the yardstick) and with Chinese ones (what showing any
# Chinese text costs: opening the CJK face), with the ratios to both.  Run
# after scripts/setup.sh.
#
#   scripts/startup.sh [program...]     BUILD_DIR (default build), RUNS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
runs=${RUNS:-9}
programs=("$@")
((${#programs[@]})) || programs=(taliset corvane mirrow quenby pellan)

need=()
for p in libx11-dev xvfb xauth; do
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

# A desktop session keeps the user's runtime folder (where taliset claims its
# single running copy) in memory; so does this script.  The claim of a copy
# the script ended is removed before the next start, as a copy that was
# closed would have removed it.
runtime=$(mktemp -d /dev/shm/startup-runtime.XXXXXX 2>/dev/null || mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

xvfb_pid=
trap '[[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null; rm -rf "$runtime"' EXIT
source scripts/xvfb.sh
start_xvfb

# All programs and the bare windows are started in turn, RUNS rounds, so a
# busy moment of the machine hits them alike; one start of each first, so
# every program meets warm caches as a user's second start does.  (Commands
# are split at blanks: keep the build folder's path free of them.)
cmds=("$work/bare" "$work/bare zh")
names=(bare "bare (zh)")
for p in "${programs[@]}"; do
  if [[ -x $build/$p/$p ]]; then cmds+=("$build/$p/$p"); names+=("$p"); else echo "$p: not built"; fi
done
# shellcheck disable=SC2086
for cmd in "${cmds[@]}"; do DISPLAY=$display "$work/mapwait" $cmd >/dev/null || true; rm -f "$runtime"/*.lock; done
declare -A times
for ((i = 0; i < runs; i++)); do
  for k in "${!cmds[@]}"; do
    # shellcheck disable=SC2086
    times[$k]+="$(DISPLAY=$display QT_QPA_PLATFORM=xcb "$work/mapwait" ${cmds[$k]} || echo "${cmds[$k]}: run $i failed" >&2)"$'\n'
    rm -f "$runtime"/*.lock
  done
done
# Median start-up time (ms) and the peak memory (kB) of that run.
median() { sort -n | awk 'NF {t[++n]=$1; m[n]=$2} END {k=int((n+1)/2); if (n) print t[k], m[k]; else print 0, 0}'; }
read -r bare_ms _ < <(printf '%s' "${times[0]}" | median)
read -r zh_ms _ < <(printf '%s' "${times[1]}" | median)
printf '%-10s %10s %8s %10s %10s\n' program "start ms" ratio "ratio zh" "peak MiB"
for k in "${!cmds[@]}"; do
  read -r ms kb < <(printf '%s' "${times[$k]}" | median)
  awk -v p="${names[$k]}" -v ms="$ms" -v kb="$kb" -v base="$bare_ms" -v zh="$zh_ms" \
    'BEGIN {printf "%-10s %10.1f %8.2f %10.2f %10.1f\n", p, ms, ms / base, ms / zh, kb / 1024}'
done
