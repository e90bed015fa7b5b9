#!/usr/bin/env bash
# Builds the Debian package build/velmora_<version>_amd64.deb in build-package/: the program compiled as
# scripts/build.sh compiles it (a tree beside build/, so the shared compiler cache serves it) and linked with
# Debian's hardening linker flags, installed under /usr by CPack, its library dependencies computed by
# dpkg-shlibdeps. cacert.pem links to the system's bundle, which ca-certificates keeps current.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
OUT=${BUILD_DIR:-build}
TREE=${PACKAGE_BUILD_DIR:-build-package}

if [ ! -f "$TREE/build.ninja" ]; then
  LDFLAGS="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" \
    cmake -S . -B "$TREE" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
      -DVELMORA_SYSTEM_CA_BUNDLE=/etc/ssl/certs/ca-certificates.crt
fi
# The program and what its install rules take from the build besides it (the translated menu entry).
cmake --build "$TREE" --target velmora velmora_desktop_entry
rm -f "$TREE"/velmora_*.deb
(cd "$TREE" && cpack -G DEB)
mkdir -p "$OUT"
mv "$TREE"/velmora_*.deb "$OUT"/
ls "$OUT"/velmora_*.deb
