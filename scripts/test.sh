#!/usr/bin/env bash
# Sets everything up, builds, and runs every test twice: under a full-stop
# locale and under a comma-decimal locale.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}

# A PDF printer as the default destination, so the printing tests print for
# real; the tests read the files from the folder it names.  Undone on exit.
SUITE_CUPS_PDF_DIR=$(bash scripts/cups-pdf.sh start $$)
export SUITE_CUPS_PDF_DIR
trap 'bash scripts/cups-pdf.sh stop $$' EXIT
for loc in C.UTF-8 de_DE.UTF-8; do
  echo "== tests under LANG=$loc"
  LANG=$loc LC_ALL=$loc ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
done

echo "== desktop entries and AppStream metadata"
desktop-file-validate packaging/*.desktop
appstreamcli validate --no-net packaging/*.metainfo.xml
echo "== the MIME type of saved cases"
bash scripts/mime-check.sh
