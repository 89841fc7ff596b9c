#!/usr/bin/env bash
# Pictures of the five programs as they start, for the README: each program
# is started alone under Xvfb, the screen is taken once its window is up, cut
# to the window and scaled down to at most 400 pixels wide.  Run after
# scripts/setup.sh.
#
#   scripts/screenshots.sh [--dark] [folder]     default docs/screenshots; BUILD_DIR
#
# --dark: each program starts on a dark desktop theme, as a Plasma session
# with the Breeze Dark colours gives it (the toolkit reads the colours from
# the session's kdeglobals, here one in the program's own home folder); the
# programs themselves are not told anything.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
dark=false
if [[ ${1:-} == --dark ]]; then
  dark=true
  shift
fi
out=${1:-docs/screenshots}
mkdir -p "$out"

# The colour groups of a dark Plasma theme, as the toolkit reads them.
dark_kdeglobals() {
  local section
  for section in Button Tooltip View Window; do
    local ground=49,54,59
    [[ $section == View ]] && ground=35,38,41
    printf '[Colors:%s]\nBackgroundNormal=%s\nBackgroundAlternate=49,54,59\nForegroundNormal=239,240,241\n' \
      "$section" "$ground"
    printf 'ForegroundInactive=161,169,177\nForegroundLink=41,128,185\nForegroundVisited=127,140,141\n\n'
  done
  printf '[Colors:Selection]\nBackgroundNormal=61,174,233\nForegroundNormal=239,240,241\n'
}

work=$build/startup
mkdir -p "$work"

source scripts/xvfb.sh
start_xvfb
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT

for p in taliset corvane mirrow quenby pellan; do
  exe=$build/$p/$p
  [[ -x $exe ]] || { echo "$p: not built" >&2; exit 1; }
  # Each program starts in a data folder of its own, so no records of the
  # user's show up and none are written beside the build.
  home=$(mktemp -d)
  desktop=()
  if $dark; then
    mkdir -p "$home/.config"
    dark_kdeglobals >"$home/.config/kdeglobals"
    desktop=(XDG_CONFIG_HOME="$home/.config" XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5)
  fi
  env HOME="$home" XDG_DATA_HOME="$home" "${desktop[@]}" DISPLAY="$display" QT_QPA_PLATFORM=xcb "$exe" >/dev/null 2>&1 &
  pid=$!
  DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null ||
    { echo "$p showed no window" >&2; exit 1; }
  sleep 1  # the first frame and the deferred icon
  DISPLAY=$display import -window root "$work/$p-screen.png"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$home"
  convert "$work/$p-screen.png" -trim +repage -resize '400x400>' -strip "$out/$p.png"
  echo "$out/$p.png $(identify -format '%wx%h' "$out/$p.png")"
done
