#!/usr/bin/env bash
# Cross-builds Velmora for 64-bit Windows with MinGW-w64 and the Qt kit in /opt/qt6-mingw64 (unpacked
# from ../shared/toolchains/qt6-mingw64.tar.xz when it is not there yet) into build-windows/.
# The embedded login window is left out: Qt WebEngine does not exist for MinGW.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/kit.sh
windows_kit_require
windows_packages_install

BUILD_DIR=${WINDOWS_BUILD_DIR:-build-windows}
# The header-only JSON library of the build host, in a folder of its own (see CMakeLists.txt).
mkdir -p "$BUILD_DIR/host-headers"
ln -sfn /usr/include/nlohmann "$BUILD_DIR/host-headers/nlohmann"
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ] || [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$WINDOWS_KIT/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DVELMORA_JSON_INCLUDE_DIR="$PWD/$BUILD_DIR/host-headers" \
    -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include \
    -DVELMORA_LOGIN_WINDOW=OFF -DVELMORA_BENCHMARKS=OFF
fi
cmake --build "$BUILD_DIR" "$@"
