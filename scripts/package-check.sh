#!/usr/bin/env bash
# Builds the suite's Debian package and tries it on a clean Debian 12 (a
# minimal debootstrap chroot, made once in CHROOT, default /var/tmp/designcalc-chroot):
# installs it with apt, starts each program from its installed path on the
# offscreen platform, runs designcalc from /usr/bin, checks the menu entries,
# icons, help, manual pages and metadata are in place, and removes it again.
# As root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BUILD_DIR:-build}
root=${CHROOT:-/var/tmp/designcalc-chroot}

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/designcalc_*.deb | head -n 1)
echo "== package $deb"
lintian --allow-root "$deb" || true

if [[ ! -x $root/usr/bin/apt-get ]]; then
  dpkg-query -W -f='${Status}' debootstrap 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
trap 'umount "$root/proc" 2>/dev/null || true' EXIT
cp "$deb" "$root/tmp/designcalc.deb"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/designcalc.deb >/dev/null
echo "== installed: $(in_root dpkg-query -W -f='${Package} ${Version}' designcalc)"

status=0
for p in taliset corvane mirrow quenby pellan; do
  if ! in_root test -x /usr/bin/$p; then echo "$p: not in the package"; continue; fi
  # A program that is still running after two seconds has started and shown its window.
  set +e
  in_root env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp timeout 2 /usr/bin/$p >/dev/null 2>&1
  rc=$?
  set -e
  for f in /usr/share/applications/$p.desktop /usr/share/icons/hicolor/scalable/apps/$p.svg /usr/share/$p/help/index.html; do
    in_root test -f "$f" || { echo "$p: missing $f"; status=1; }
  done
  if [[ $rc == 124 ]]; then echo "$p: starts from /usr/bin/$p"; else echo "$p: ended with $rc"; status=1; fi
done
# The command-line program: started from its installed path, its manual page.
if out=$(echo '{"v": 100, "d": 50, "fz": 0.1, "z": 4}' | in_root /usr/bin/designcalc pellan) &&
   [[ $out == *'"S":636.9426751592357'* ]]; then
  echo "designcalc: starts from /usr/bin/designcalc and computes"
else
  echo "designcalc: failed: $out"; status=1
fi
in_root /usr/bin/designcalc --help | grep -q "taliset" || { echo "designcalc: no help"; status=1; }
in_root test -f /usr/share/man/man1/designcalc.1.gz || { echo "designcalc: missing its manual page"; status=1; }
desktop-file-validate "$root"/usr/share/applications/*.desktop && echo "desktop entries valid"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq designcalc >/dev/null
left=$(in_root sh -c 'ls /usr/bin/taliset /usr/bin/corvane /usr/bin/mirrow /usr/bin/quenby /usr/bin/pellan /usr/bin/designcalc /usr/share/designcalc /usr/share/doc/designcalc 2>/dev/null' || true)
if [[ -n $left ]]; then echo "left after removal: $left"; status=1; else echo "removed cleanly"; fi
exit $status
