#!/usr/bin/env bash
# Makes velmora-<version>-setup.exe (NSIS) from the cross build: the program, the Qt libraries and
# plug-ins it needs (listed in kit.sh and checked against what the files import), the MinGW runtime,
# icon.png and cacert.pem. Output: build-windows/velmora-<version>-setup.exe.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/kit.sh
BUILD_DIR=${WINDOWS_BUILD_DIR:-build-windows}
scripts/windows/build.sh --target velmora

version=$(sed -n 's/^project(velmora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
package="$BUILD_DIR/package"
stage="$package/stage"
rm -rf "$package"
mkdir -p "$stage"

cp "$BUILD_DIR/velmora.exe" "$BUILD_DIR/icon.png" "$stage/"
cp /etc/ssl/certs/ca-certificates.crt "$stage/cacert.pem"
ffmpeg -loglevel error -y -i assets/images/icon.png -vf scale=256:256 "$stage/velmora.ico"
while IFS='|' read -r folder file; do
  mkdir -p "$stage/$(dirname "$file")"
  cp "$folder/$file" "$stage/$file"
done < <(windows_runtime_files)
x86_64-w64-mingw32-strip --strip-debug "$stage/velmora.exe"
# Qt's own catalogues (standard buttons and dialogs) for the shipped languages, which Velmora looks
# for in translations/ beside itself; they are the same files on every platform.
mkdir -p "$stage/translations"
for language in $(sed -n 's/^set(VELMORA_LANGUAGES \(.*\))$/\1/p' CMakeLists.txt); do
  cp "/usr/share/qt6/translations/qtbase_$language.qm" "$stage/translations/"
done

# Every DLL that a staged file imports is staged or belongs to Windows itself.
staged=$(cd "$stage" && find . -iname '*.dll' -printf '%f\n' | tr 'A-Z' 'a-z')
missing=0
while IFS= read -r binary; do
  while IFS= read -r dll; do
    lower=$(echo "$dll" | tr 'A-Z' 'a-z')
    if grep -qx "$lower" <<<"$staged"; then continue; fi
    if [ -f "/usr/lib/x86_64-linux-gnu/wine/x86_64-windows/$lower" ] || [[ "$lower" == api-ms-* ]]; then continue; fi
    echo "$binary imports $dll, which is neither staged nor part of Windows" >&2
    missing=1
  done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$stage" -iname '*.exe' -o -iname '*.dll')
[ "$missing" = 0 ]

# The installer's file list: every staged file installed, and removed again by the uninstaller.
files_nsh="$package/files.nsh"
{
  echo '!macro VELMORA_INSTALL_FILES'
  (cd "$stage" && find . -type d ! -name . -printf '%P\n') | while read -r dir; do
    echo "  CreateDirectory \"\$INSTDIR\\${dir//\//\\}\""
  done
  (cd "$stage" && find . -type f -printf '%P\n' | sort) | while read -r file; do
    echo "  SetOutPath \"\$INSTDIR\\$(dirname "$file" | sed 's|^\.$||; s|/|\\|g')\""
    echo "  File \"/oname=$(basename "$file")\" \"$PWD/$stage/$file\""
  done
  echo '  SetOutPath "$INSTDIR"'
  echo '!macroend'
  echo '!macro VELMORA_REMOVE_FILES'
  (cd "$stage" && find . -type f -printf '%P\n' | sort) | while read -r file; do
    echo "  Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort -r) | while read -r dir; do
    echo "  RMDir \"\$INSTDIR\\${dir//\//\\}\""
  done
  echo '!macroend'
} > "$files_nsh"

output="$BUILD_DIR/velmora-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DSTAGE="$PWD/$stage" -DFILES_NSH="$PWD/$files_nsh" \
  -DOUTFILE="$PWD/$output" scripts/windows/velmora.nsi
echo "$output"
