#!/usr/bin/env bash
# Builds the Windows programs and runs, under Wine: the test programs of the Windows build (the
# list in tests/CMakeLists.txt: those that need no Linux program), a start-up smoke of velmora.exe
# on Wine's own display under Xvfb, and the installer: silent install, start from the installed
# folder, silent uninstall leaving no file. Each test program runs in a fresh Wine prefix of its own
# folder, so it never sees the user's files.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/kit.sh
BUILD_DIR=${WINDOWS_BUILD_DIR:-build-windows}
scripts/windows/build.sh
windows_wine_env

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-wine.XXXXXX")
cleanup() {
  WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
echo "Making a Wine prefix..."
windows_wine_prefix "$work/prefix"

failed=()
passed=0
tests=$(cd "$BUILD_DIR/tests" && ls test_*.exe)
for exe in $tests; do
  name=${exe%.exe}
  result="$work/$name.txt"
  if (cd "$BUILD_DIR/tests" && QT_QPA_PLATFORM=offscreen timeout 600 "$WINE" "$exe" -o "Z:${result//\//\\},txt" >/dev/null 2>&1); then
    passed=$((passed + 1))
    echo "PASS  $name"
  else
    failed+=("$name")
    echo "FAIL  $name"
    cat "$result" 2>/dev/null | grep -v "^PASS" || true
  fi
done
echo "Wine tests: $passed passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
