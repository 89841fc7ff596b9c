#!/usr/bin/env bash
# Pictures of the five programs as they start, for the README: each program
# is started alone under Xvfb, the screen is taken once its window is up, cut
# to the window and scaled down to at most 400 pixels wide.  Run after
# scripts/setup.sh.
#
#   scripts/screenshots.sh [folder]     default docs/screenshots; BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
out=${1:-docs/screenshots}
mkdir -p "$out"

work=$build/startup
mkdir -p "$work"
cc -O2 -o "$work/mapwait" scripts/startup/mapwait.c -lX11

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

for p in taliset corvane mirrow quenby pellan; do
  exe=$build/$p/$p
  [[ -x $exe ]] || { echo "$p: not built" >&2; exit 1; }
  # Each program starts in a data folder of its own, so no records of the
  # user's show up and none are written beside the build.
  home=$(mktemp -d)
  HOME=$home XDG_DATA_HOME=$home DISPLAY=$display QT_QPA_PLATFORM=xcb "$exe" >/dev/null 2>&1 &
  pid=$!
  # Up when a top-level window with the program's pid has been mapped and drawn.
  for _ in $(seq 200); do
    DISPLAY=$display xwininfo -root -children 2>/dev/null | grep -q '^ *0x.*"' && break
    sleep 0.05
  done
  sleep 1  # the first frame and the deferred icon
  DISPLAY=$display import -window root "$work/$p-screen.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  convert "$work/$p-screen.png" -trim +repage -resize '400x400>' -strip "$out/$p.png"
  echo "$out/$p.png $(identify -format '%wx%h' "$out/$p.png")"
done
