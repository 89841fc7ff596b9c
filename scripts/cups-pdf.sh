#!/usr/bin/env bash
# A PDF printer as the default print destination, so that tests can print for
# real and read back what reached the paper.
#
#   cups-pdf.sh start [OWNER]   prints the folder the PDF files appear in
#   cups-pdf.sh stop  [OWNER]
#   cups-pdf.sh dir             prints that folder, changes nothing
#
# Needs root and the Debian packages cups, printer-driver-cups-pdf and
# poppler-utils (scripts/setup.sh installs them).
#
# start: starts the CUPS scheduler only when none is running (a container has
# no service manager, so cupsd is started directly), points the CUPS-PDF
# backend at one fixed folder (every job, whoever sent it, each file named
# with its job number), adds the queue SuitePDF with cairo as the PDF to
# PostScript converter and makes it the default destination.  stop: undoes exactly what start did - the queue, the
# previous default destination, the backend's configuration and the
# scheduler, the latter only if start launched it.
#
# Several callers may overlap (two test runs on one machine): each start
# registers OWNER (a process id, by default the caller's), each stop removes
# it, and the last stop undoes the set-up.  Owners whose process has ended
# are forgotten, so a run that was killed does not keep the printer forever.
set -euo pipefail
export LC_ALL=C

queue=SuitePDF
out_dir=/var/spool/cups-pdf/SUITE
state=/run/suite-cups-pdf
conf=/etc/cups/cups-pdf.conf
ppd_file=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

log() { echo "cups-pdf.sh: $*" >&2; }
die() { log "$*"; exit 1; }

scheduler_running() { lpstat -r 2>/dev/null | grep -q '^scheduler is running'; }

wait_for_scheduler() {
  for _ in $(seq 1 100); do
    scheduler_running && return 0
    sleep 0.1
  done
  return 1
}

# A process as "pid:start time", so that a later process that happens to get
# the same id is not taken for the owner.
identity() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }  # the fields after the command name
  echo "$1:$(cut -d' ' -f20 <<<"$stat")"
}

# The owners still alive, one identity a line.
live_owners() {
  [[ -f $state/owners ]] || return 0
  local entry
  while read -r entry; do
    [[ -n $entry && $(identity "${entry%%:*}") == "$entry" ]] && echo "$entry"
  done <"$state/owners"
  return 0
}

# The backend writes every job, whoever sent it, into $out_dir, and gives each
# file the job number so that no job overwrites an earlier one.
configure_backend() {
  [[ -f $state/cups-pdf.conf.orig ]] || cp -p "$conf" "$state/cups-pdf.conf.orig"
  local tmp
  tmp=$(mktemp "$conf.XXXXXX")
  grep -Ev '^[[:space:]]*(Out|AnonDirName|Label)[[:space:]]' "$state/cups-pdf.conf.orig" >"$tmp" || true
  printf 'Out %s\nAnonDirName %s\nLabel 2\n' "$out_dir" "$out_dir" >>"$tmp"
  chmod --reference="$state/cups-pdf.conf.orig" "$tmp"
  mv -f "$tmp" "$conf"
  mkdir -p "$out_dir"
  chmod 1777 "$out_dir"
}

start() {
  if scheduler_running; then
    log "CUPS scheduler already running; leaving it as it is"
  else
    # Foreground mode in a session of its own: the process id is the
    # scheduler's, and stop can end exactly this process.
    # It must not inherit the lock (descriptor 9), or no later call gets it.
    setsid cupsd -f </dev/null >/dev/null 2>&1 9>&- &
    echo $! >"$state/cupsd.pid"
    wait_for_scheduler || die "the CUPS scheduler did not come up (see /var/log/cups/error_log)"
    log "started the CUPS scheduler (pid $(cat "$state/cupsd.pid"))"
  fi

  configure_backend

  if ! lpstat -p "$queue" >/dev/null 2>&1; then
    [[ -f $ppd_file ]] || die "$ppd_file missing: is printer-driver-cups-pdf installed?"
    lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd_file" 2> >(grep -v 'deprecated' >&2)
    touch "$state/queue-added"
    log "added the queue $queue"
  fi
  # The job reaches the backend as PostScript.  Ghostscript's conversion
  # (the default) turns the fonts into Type 3 fonts without a usable text
  # layer; cairo's keeps the embedded fonts and their Unicode map, so the
  # resulting PDF's text can be read back.
  lpadmin -p "$queue" -o pdftops-renderer-default=pdftocairo
  cupsenable "$queue"
  cupsaccept "$queue"

  if [[ ! -f $state/previous-default ]]; then
    lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p' >"$state/previous-default"
  fi
  lpadmin -d "$queue"
}

stop() {
  if [[ -f $state/queue-added ]]; then
    lpadmin -x "$queue" 2>/dev/null || true
    rm -f "$state/queue-added"
  fi
  if [[ -f $state/previous-default ]]; then
    local previous
    previous=$(cat "$state/previous-default")
    if [[ -n $previous ]] && scheduler_running; then lpadmin -d "$previous" 2>/dev/null || true; fi
    rm -f "$state/previous-default"
  fi
  if [[ -f $state/cups-pdf.conf.orig ]]; then
    cp -p "$state/cups-pdf.conf.orig" "$conf"
    rm -f "$state/cups-pdf.conf.orig"
  fi
  if [[ -f $state/cupsd.pid ]]; then
    local pid
    pid=$(cat "$state/cupsd.pid")
    if [[ -n $pid && $(cat "/proc/$pid/comm" 2>/dev/null) == cupsd ]]; then
      kill "$pid"
      for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      log "stopped the CUPS scheduler it had started (pid $pid)"
    fi
    rm -f "$state/cupsd.pid"
  fi
}

command=${1:-}
owner=${2:-$PPID}
case $command in
  dir) echo "$out_dir"; exit 0 ;;
  start|stop) ;;
  *) echo "usage: $0 start|stop [OWNER-PID] | dir" >&2; exit 2 ;;
esac
[[ $(id -u) == 0 ]] || die "must run as root"
for tool in cupsd lpadmin lpstat; do
  command -v "$tool" >/dev/null || die "$tool not found: install cups and printer-driver-cups-pdf"
done

mkdir -p "$state"
exec 9>"$state/lock"
flock 9

owners=$(live_owners)
me=$(identity "$owner") || me="$owner:gone"
case $command in
  start)
    if [[ -z $owners ]]; then
      # Nobody holds the set-up: whatever a killed run left behind goes first.
      stop
    fi
    start
    printf '%s\n' $owners "$me" | sort -u >"$state/owners"
    echo "$out_dir"
    ;;
  stop)
    printf '%s\n' $owners | grep -vx -e "$me" -e '' >"$state/owners" || true
    if [[ -s $state/owners ]]; then
      log "still in use by $(sed 's/:.*//' "$state/owners" | tr '\n' ' ')(process ids); leaving the printer set up"
    else
      stop
    fi
    ;;
esac
