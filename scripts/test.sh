#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless (offscreen, temporary HOME/XDG).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
(cd "$BUILD_DIR" && ctest --output-on-failure -j "${TEST_JOBS:-2}" "$@")
# The fuzz targets, each for 60 s or 1,000,000 runs, whichever comes first (skipped without clang, or with
# VELMORA_SKIP_FUZZ=1; see scripts/fuzz.sh).
if [ -z "${VELMORA_SKIP_FUZZ:-}" ]; then scripts/fuzz.sh; fi
