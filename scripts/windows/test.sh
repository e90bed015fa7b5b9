#!/usr/bin/env bash
# Builds the Windows programs and runs, under Wine: the test programs of the Windows build (the
# list in tests/CMakeLists.txt: those that need no Linux program), a start-up smoke of velmora.exe
# on Wine's own display under Xvfb, and the installer: silent install, start from the installed
# folder, silent uninstall leaving no file. Everything runs in a Wine prefix made for the run in a
# temporary folder, so it never sees the user's files; before each test program, Velmora's folders
# and the temporary files of the prefix's user are emptied.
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
# The test list of the Windows build (CMake's), not whatever lies in the folder.
tests=$(cd "$BUILD_DIR" && ctest -N | sed -n 's/^ *Test *#[0-9]*: *\(test_[a-z_]*\)$/\1.exe/p')
profile=$(find "$WINEPREFIX/drive_c/users" -maxdepth 1 -mindepth 1 -type d ! -name Public | head -n 1)
# One test program under Wine, its QtTest report in result.
run_under_wine() {
  local exe=$1 result=$2
  rm -f "$result"
  # Wine hands no QT_* variable of the Linux side to Windows programs: the shell sets it.
  (cd "$BUILD_DIR/tests" && timeout 600 "$WINE" cmd /c \
    "set QT_QPA_PLATFORM=offscreen&& $exe -o Z:${result//\//\\},txt" >"$result.log" 2>&1)
}
for exe in $tests; do
  name=${exe%.exe}
  rm -rf "$profile/AppData/Local/velmora" "$profile/AppData/Roaming/velmora" "$profile/AppData/Local/Temp/"*
  result="$work/$name.txt"
  status=0
  run_under_wine "$exe" "$result" || status=$?
  # A program that wrote no report at all stopped before its first test (seen once under Wine, not
  # reproduced since): it runs once more, and the log says so.
  if [ "$status" != 0 ] && [ ! -s "$result" ]; then
    echo "      $name wrote no report (exit $status): started again"
    cat "$result.log"
    status=0
    run_under_wine "$exe" "$result" || status=$?
  fi
  if [ "$status" = 0 ]; then
    passed=$((passed + 1))
    echo "PASS  $name"
  else
    failed+=("$name")
    echo "FAIL  $name (exit $status)"
    grep -v "^PASS" "$result" 2>/dev/null || cat "$result.log"
  fi
done
echo "Wine tests: $passed passed, ${#failed[@]} failed"

# The installer: a silent install, the program started from the installed folder alone (no kit on
# its path), a silent uninstall that keeps the settings, then one that removes them too.
scripts/windows/package.sh >/dev/null
setup=$(ls "$BUILD_DIR"/velmora-*-setup.exe)
unset WINEPATH QT_PLUGIN_PATH
local_app_data() { find "$WINEPREFIX/drive_c/users" -maxdepth 3 -type d -path '*/AppData/Local' | head -n 1; }
installer_failed=()
round_trip() {
  local uninstall_options=$1 settings_expected=$2
  "$WINE" "$setup" /S && /usr/lib/wine/wineserver -w
  local base installed
  base=$(local_app_data)
  installed="$base/Programs/Velmora"
  if [ ! -f "$installed/velmora.exe" ]; then installer_failed+=("nothing installed in $installed"); return; fi
  local check
  check=$(cd "$installed" && VELMORA_STARTUP_CHECK=1 timeout 300 xvfb-run -a -s "-screen 0 1280x800x24" \
    "$WINE" velmora.exe 2>&1 | tr -d '\r' || true)
  if ! grep -q "startup check: window icon .*icon.png" <<<"$check" \
    || ! grep -q "startup check: certificate bundle .*cacert.pem" <<<"$check"; then
    installer_failed+=("the installed program did not start: $check")
  fi
  # A German desktop: Velmora's catalogue and Qt's own from translations/ beside the program.
  check=$(cd "$installed" && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 VELMORA_STARTUP_CHECK=1 timeout 300 \
    xvfb-run -a -s "-screen 0 1280x800x24" "$WINE" velmora.exe 2>&1 | tr -d '\r' || true)
  if ! grep -q "startup check: language de LTR" <<<"$check" \
    || ! grep -q 'startup check: Qt catalogue .*\\translations\\qtbase_de.qm' <<<"$check"; then
    installer_failed+=("the installed program did not start in German: $check")
  fi
  "$WINE" "$installed/uninstall.exe" /S $uninstall_options && /usr/lib/wine/wineserver -w
  local left
  left=$(find "$installed" 2>/dev/null; find "$WINEPREFIX/drive_c/users" -name 'Velmora.lnk')
  if [ -n "$left" ]; then installer_failed+=("left after uninstalling: $left"); fi
  if [ "$settings_expected" = kept ] && [ ! -d "$base/velmora" ]; then installer_failed+=("the settings were removed"); fi
  if [ "$settings_expected" = removed ] && [ -e "$base/velmora" ]; then installer_failed+=("the settings stayed"); fi
}
round_trip "" kept
round_trip "/REMOVESETTINGS" removed
if [ ${#installer_failed[@]} -eq 0 ]; then
  echo "PASS  installer: silent install, start from the installed folder (also in German), silent uninstall (settings kept, then removed)"
else
  printf 'FAIL  installer: %s\n' "${installer_failed[@]}"
fi
[ ${#failed[@]} -eq 0 ] && [ ${#installer_failed[@]} -eq 0 ]
