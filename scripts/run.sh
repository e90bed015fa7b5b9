#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velmora.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'TXT'
Velmora is built, but there is no display to show its window on (neither DISPLAY nor WAYLAND_DISPLAY is set).
Start it from a desktop session, or under a virtual display with:
    xvfb-run -a -s "-screen 0 1280x800x24" scripts/run.sh
TXT
  exit 1
fi
# Qt WebEngine refuses its sandbox as root; the application itself turns it off only for root.
exec "$BUILD_DIR/velmora" "$@"
