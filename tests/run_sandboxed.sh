#!/usr/bin/env bash
# Runs one test program with HOME, the XDG folders and the runtime folder in a fresh temporary
# folder, offscreen, so that no test ever reads or writes the user's own files.
set -u
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/velmora-test.XXXXXX")
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home/.config" "$sandbox/home/.local/share" "$sandbox/home/.cache" "$sandbox/run" "$sandbox/tmp"
chmod 700 "$sandbox/run"
export HOME="$sandbox/home" XDG_CONFIG_HOME="$sandbox/home/.config" XDG_DATA_HOME="$sandbox/home/.local/share" \
       XDG_CACHE_HOME="$sandbox/home/.cache" XDG_RUNTIME_DIR="$sandbox/run" TMPDIR="$sandbox/tmp"
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.webenginecontext.info=false"
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
unset USERPROFILE
"$@"
