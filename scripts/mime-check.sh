#!/usr/bin/env bash
# Checks the MIME type of saved cases (packaging/designcalc-case.xml) as a
# desktop sees it: a MIME database made from it alone (with the freedesktop
# base types) in a temporary folder, then the type gio gives case files of
# each program, cases written in another member order, and a file of no
# program of the suite.  Each program's case must be its own type, so that a file manager
# opens it in the program that saved it.
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/share/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml packaging/designcalc-case.xml "$tmp/share/mime/packages/"
update-mime-database "$tmp/share/mime" >/dev/null 2>&1
type_of() { XDG_DATA_DIRS="$tmp/share" XDG_DATA_HOME="$tmp/none" gio info -a standard::content-type "$1" 2>/dev/null |
            sed -n 's/^ *standard::content-type: //p'; }
status=0
expect() {
  local got; got=$(type_of "$1")
  if [[ $got == "$2" ]]; then echo "$(basename "$1"): $got"; else echo "$(basename "$1"): $got, expected $2" >&2; status=1; fi
}
for p in taliset corvane mirrow quenby pellan; do
  printf '{\n  "program": "%s",\n  "version": 1,\n  "inputs": {}\n}\n' "$p" > "$tmp/$p.dcase"
  expect "$tmp/$p.dcase" "application/x-designcalc-case-$p"
  grep -q "^MimeType=application/x-designcalc-case-$p;application/x-designcalc-case;$" "packaging/$p.desktop" ||
    { echo "packaging/$p.desktop does not list its case types" >&2; status=1; }
  grep -q "^Exec=$p %f$" "packaging/$p.desktop" || { echo "packaging/$p.desktop does not take a file" >&2; status=1; }
done
# Members in another order: still this program's case while "program" comes
# early, else a case of the suite (the program then tells whose it is).
printf '{"version": 1, "program": "mirrow", "inputs": {}}' > "$tmp/reordered.dcase"
expect "$tmp/reordered.dcase" application/x-designcalc-case-mirrow
printf '{"version": 1, "inputs": {"mn": 2.5, "z1": 17, "z2": 51, "alpha": 20, "beta": 0}, "program": "mirrow"}' \
  > "$tmp/late.dcase"
expect "$tmp/late.dcase" application/x-designcalc-case
printf '{"program": "gimp"}' > "$tmp/other.dcase"
expect "$tmp/other.dcase" application/x-designcalc-case
exit $status
