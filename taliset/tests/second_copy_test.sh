#!/usr/bin/env bash
# The real program started twice on one X display (Xvfb): the second copy
# shows its message box, titled as the program, over nothing else of its own,
# and ends when the box is answered with Enter; the first copy keeps running.
#   second_copy_test.sh <taliset executable>
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -uo pipefail
exe=$1
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Xvfb picks a free display and names it once it accepts clients.
mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/ready" >/dev/null 2>&1 &
pids+=($!)
read -r -t 30 number <"$work/ready" || fail "Xvfb did not start"
display=:$number

# The copies' own runtime folder (where the claim lives) and data folder.
mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
unset SESSION_MANAGER

"$exe" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
timeout 30 xdotool search --sync --onlyvisible --pid "$first" >/dev/null || fail "the first copy showed no window"

"$exe" >"$work/second.log" 2>&1 &
second=$!
pids+=("$second")
box=$(timeout 30 xdotool search --sync --onlyvisible --pid "$second" | head -n 1)
[[ -n $box ]] || fail "the second copy showed no message"
[[ $(xdotool getwindowname "$box") == Taliset ]] || fail "the message is titled '$(xdotool getwindowname "$box")'"
read -r width height < <(xdotool getwindowgeometry "$box" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')
(( width < 600 && height < 300 )) || fail "the second copy showed a ${width}x${height} window, not a message box"
kill -0 "$second" 2>/dev/null || fail "the second copy ended before its message was answered"

xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
timeout 20 tail --pid="$second" -f /dev/null || fail "the second copy still runs after its message was answered"
wait "$second"
status=$?
(( status == 0 )) || fail "the second copy ended with status $status"
kill -0 "$first" 2>/dev/null || fail "the first copy ended"
[[ $(xdotool search --onlyvisible --pid "$first" | wc -l) -ge 1 ]] || fail "the first copy's window went away"
echo "PASS: the second copy showed 'Taliset' ${width}x${height} and ended; the first copy runs on"
