# Sourced by the scripts that need an X display of their own.
#
# start_xvfb: starts Xvfb on a display number it picks itself and returns once
# the server accepts clients: Xvfb writes the number to -displayfd only then,
# so nothing is polled and no display number can clash with another server.
# Sets `display` (":N") and `xvfb_pid`; the caller ends the server.
start_xvfb() {
  local ready number
  ready=$(mktemp -u)
  mkfifo "$ready"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" >/dev/null 2>&1 &
  xvfb_pid=$!
  if read -r -t 30 number <"$ready"; then
    rm -f "$ready"
    display=:$number
    return 0
  fi
  rm -f "$ready"
  kill "$xvfb_pid" 2>/dev/null
  echo "Xvfb did not start" >&2
  return 1
}
