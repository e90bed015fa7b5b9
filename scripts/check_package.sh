#!/usr/bin/env bash
# Checks the Debian package on this machine, as root: lintian; apt-get install; velmora on PATH and its menu
# entry; the installed program's window with its icon on a virtual display (Xvfb); apt-get remove; every file
# the package installed gone. Packages that the installation pulled in are removed again, so the machine ends
# as it began. Build the package first with scripts/package.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" = 0 ] || { echo "Run as root: this installs and removes the package." >&2; exit 1; }
deb=$(ls build/velmora_*_amd64.deb | tail -n 1)
if dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -q "ok installed"; then
  echo "velmora is installed already; remove it first." >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

echo "== lintian $deb"
lintian --display-info --pedantic "$deb" | tee "$work/lintian" || true
if grep -q '^E:' "$work/lintian"; then fail "lintian reports errors"; fi

echo "== apt-get install ./$deb"
dpkg-query -W -f='${Package}\n' | sort > "$work/before"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb"
dpkg-query -W -f='${Package}\n' | sort > "$work/after"
dpkg -L velmora > "$work/files"
[ "$(command -v velmora)" = /usr/bin/velmora ] || fail "velmora is not on PATH"
[ -f /usr/share/applications/velmora.desktop ] || fail "no menu entry in /usr/share/applications"

echo "== the installed velmora under Xvfb"
# A home of its own, so the check leaves no settings behind; Chromium refuses root without this.
mkdir -p "$work/home" "$work/run" && chmod 700 "$work/run"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run QTWEBENGINE_DISABLE_SANDBOX=1 \
  xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    velmora > "$0/velmora.out" 2>&1 &
    pid=$!
    for _ in $(seq 120); do
      window=$(xwininfo -root -tree | awk "/\"Velmora\": \\(\"velmora\"/ { print \$1; exit }")
      [ -n "$window" ] && break
      sleep 1
    done
    if [ -z "$window" ]; then echo "no window named Velmora"; kill $pid; exit 1; fi
    xprop -id "$window" WM_CLASS
    # The first icon of the property, width and height (xprop draws large icons as nothing).
    xprop -id "$window" -f _NET_WM_ICON 32c " = icon \$0 x \$1" _NET_WM_ICON
    echo
    kill $pid
    wait $pid || true
  ' "$work" | tee "$work/window"
grep -q 'WM_CLASS(STRING) = "velmora", "velmora"' "$work/window" || fail "unexpected WM_CLASS (the desktop entry's StartupWMClass=velmora)"
grep -q "_NET_WM_ICON(CARDINAL) = icon 500 x 500" "$work/window" || fail "the window has no 500 x 500 icon"

echo "== the installed velmora's own startup check (offscreen)"
HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run QTWEBENGINE_DISABLE_SANDBOX=1 \
  QT_QPA_PLATFORM=offscreen VELMORA_STARTUP_CHECK=1 velmora 2>/dev/null | grep "^startup check" | tee "$work/check"
grep -qx "startup check: window icon /usr/lib/velmora/icon.png 500x500" "$work/check" || fail "icon not found"
grep -qx "startup check: certificate bundle /usr/lib/velmora/cacert.pem" "$work/check" || fail "bundle not found"

echo "== apt-get remove velmora"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq velmora
while read -r path; do
  if [ -L "$path" ] || { [ -e "$path" ] && [ ! -d "$path" ]; }; then fail "left behind: $path"; fi
done < "$work/files"
for dir in /usr/lib/velmora /usr/share/doc/velmora; do
  [ ! -e "$dir" ] || fail "left behind: $dir"
done
if dpkg-query -W -f='${Status}' velmora 2>/dev/null | grep -qv "not-installed"; then
  fail "dpkg still knows velmora: $(dpkg-query -W -f='${Status}' velmora)"
fi
echo "$(grep -c . "$work/files") paths were installed; none is left."

pulled_in=$(comm -13 "$work/before" "$work/after" | grep -vx velmora || true)
if [ -n "$pulled_in" ]; then
  echo "== removing what the installation pulled in: $pulled_in"
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $pulled_in
fi

[ $failed = 0 ] && echo "Package check passed." || echo "Package check FAILED."
exit $failed
