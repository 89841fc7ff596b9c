#!/usr/bin/env bash
# package-check.sh [--release bookworm|trixie]
# Builds the suite's Debian package and tries it on a clean Debian of the
# given release (default: this machine's; bookworm is Debian 12, trixie
# Debian 13) - a minimal debootstrap chroot, made once in CHROOT, default
# /var/tmp/designcalc-chroot-RELEASE: installs it with apt, starts each program
# from its installed path on the offscreen platform, runs designcalc from
# /usr/bin, checks the menu entries, icons with Qt's SVG plug-ins, help, manual
# pages and metadata are in place, and removes it again.  As root.  A package
# is built for the release of the machine that builds it: to check the Debian
# 13 package, run this on Debian 13.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
release=$here
while (($#)); do
  case $1 in
    --release) release=${2:?--release needs a name, e.g. bookworm or trixie}; shift 2 ;;
    --release=*) release=${1#--release=}; shift ;;
    *) echo "usage: $0 [--release bookworm|trixie]" >&2; exit 2 ;;
  esac
done
[[ $release =~ ^[a-z]+$ ]] || { echo "package-check: unknown release '$release'" >&2; exit 2; }
bash scripts/setup.sh
build=${BUILD_DIR:-build}
root=${CHROOT:-/var/tmp/designcalc-chroot-$release}

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/designcalc_*.deb | head -n 1)
echo "== package $deb, built on ${here:-this machine}, checked on $release"
dpkg-deb -f "$deb" Depends
if command -v lintian >/dev/null; then lintian --allow-root "$deb" || true; else echo "(lintian not installed: no lintian report)"; fi

if [[ ! -x $root/usr/bin/apt-get ]]; then
  dpkg-query -W -f='${Status}' debootstrap 2>/dev/null | grep -q "install ok installed" ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
  debootstrap --variant=minbase "$release" "$root" http://deb.debian.org/debian
fi
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
trap 'umount "$root/proc" 2>/dev/null || true' EXIT
cp "$deb" "$root/tmp/designcalc.deb"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/designcalc.deb >/dev/null
echo "== installed: $(in_root dpkg-query -W -f='${Package} ${Version}' designcalc) on $(in_root cat /etc/debian_version)"

status=0
# The icons are SVG files: without Qt's SVG image and icon plug-ins no program has one.
for plugin in imageformats/libqsvg.so iconengines/libqsvgicon.so; do
  if in_root sh -c "ls /usr/lib/*/qt6/plugins/$plugin" >/dev/null 2>&1; then
    echo "Qt SVG plug-in $plugin installed"
  else
    echo "Qt SVG plug-in $plugin missing"; status=1
  fi
done

for p in taliset corvane mirrow quenby pellan; do
  if ! in_root test -x /usr/bin/$p; then echo "$p: not in the package"; status=1; continue; fi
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
if desktop-file-validate "$root"/usr/share/applications/*.desktop; then echo "desktop entries valid"; else status=1; fi
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || status=1

# With what it brought in, so that the next check starts from the bare release again.
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq --autoremove designcalc >/dev/null 2>&1 ||
  { echo "apt-get purge failed"; status=1; }
left=$(in_root sh -c 'ls /usr/bin/taliset /usr/bin/corvane /usr/bin/mirrow /usr/bin/quenby /usr/bin/pellan /usr/bin/designcalc /usr/share/designcalc /usr/share/doc/designcalc 2>/dev/null' || true)
if [[ -n $left ]]; then echo "left after removal: $left"; status=1; else echo "removed cleanly"; fi
exit $status
