# Shared by the Windows scripts (sourced): where the Qt kit for MinGW-w64 is, and the Debian
# packages that cross-building, running under Wine and packaging need.
WINDOWS_KIT=${WINDOWS_KIT:-/opt/qt6-mingw64}
# The archive lies in ../shared beside the checkout; a git worktree elsewhere finds it beside the
# main checkout, the one that holds the repository.
windows_kit_archive() {
  local top main checkout
  top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  main=$(dirname "$(git -C "$top" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || echo "$top/.git")")
  for checkout in "$top" "$main"; do
    if [ -f "$checkout/../shared/toolchains/qt6-mingw64.tar.xz" ]; then
      echo "$(cd "$checkout/.." && pwd)/shared/toolchains/qt6-mingw64.tar.xz"
      return
    fi
  done
  echo "$(cd "$top/.." && pwd)/shared/toolchains/qt6-mingw64.tar.xz"
}
WINDOWS_KIT_ARCHIVE=${WINDOWS_KIT_ARCHIVE:-$(windows_kit_archive)}

# True when the kit is installed, or can be unpacked from its archive (which this does).
windows_kit_available() {
  if [ -f "$WINDOWS_KIT/lib/cmake/Qt6/qt.toolchain.cmake" ]; then return 0; fi
  if [ -f "$WINDOWS_KIT_ARCHIVE" ] && [ "$WINDOWS_KIT" = /opt/qt6-mingw64 ]; then
    local sudo=""; if [ "$(id -u)" != 0 ]; then sudo=sudo; fi
    $sudo tar -C /opt -xJf "$WINDOWS_KIT_ARCHIVE" && return 0
  fi
  return 1
}

windows_kit_require() {
  if ! windows_kit_available; then
    echo "No Qt kit for MinGW-w64 in $WINDOWS_KIT (and no $WINDOWS_KIT_ARCHIVE to unpack)." >&2
    exit 1
  fi
}

WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64 nsis xvfb xauth ninja-build cmake
  qt6-base-dev-tools nlohmann-json3-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

windows_packages_install() {
  "$(dirname "${BASH_SOURCE[0]}")/../setup.sh" "${WINDOWS_PACKAGES[@]}"
}

# What the program needs at run time besides itself, listed (not guessed): package.sh checks with
# objdump that nothing the program or these files import is missing. Paths: "<source folder>|<file>",
# the file keeping its relative path in the installed folder.
WINDOWS_GCC_RUNTIME=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
WINDOWS_MINGW_RUNTIME=/usr/x86_64-w64-mingw32/lib
windows_runtime_files() {
  local file
  for file in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll; do
    echo "$WINDOWS_KIT/bin|$file"
  done
  echo "$WINDOWS_GCC_RUNTIME|libstdc++-6.dll"
  echo "$WINDOWS_GCC_RUNTIME|libgcc_s_seh-1.dll"
  echo "$WINDOWS_MINGW_RUNTIME|libwinpthread-1.dll"
  # The window system, the native look, TLS through Windows' own Schannel.
  for file in platforms/qwindows.dll styles/qwindowsvistastyle.dll tls/qschannelbackend.dll; do
    echo "$WINDOWS_KIT/plugins|$file"
  done
}

# The Windows program, under Wine with the folders of the kit and the MinGW runtime on its path.
WINE=${WINE:-/usr/lib/wine/wine64}
windows_wine_env() {
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
  export WINEPATH="Z:${WINDOWS_KIT//\//\\}\\bin;Z:${WINDOWS_GCC_RUNTIME//\//\\};Z:${WINDOWS_MINGW_RUNTIME//\//\\}"
  export QT_PLUGIN_PATH="Z:${WINDOWS_KIT//\//\\}\\plugins"
}

# A private Wine prefix in folder, made once (wineboot takes a while).
windows_wine_prefix() {
  export WINEPREFIX="$1"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$WINE" wineboot -i >/dev/null 2>&1 || true
    /usr/lib/wine/wineserver -w || true
  fi
}
