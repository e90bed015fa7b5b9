#!/usr/bin/env bash
# Takes the README's screenshot (docs/screenshot.png, or the path given; a second argument names a
# shipped language, "de" or "ar", for the window in that language): the window on a
# 1280 x 800 virtual screen, listing a playlist served from 127.0.0.1 whose videos the real
# yt-dlp is downloading. HOME and the XDG folders point at a temporary folder, so the user's own
# settings, cookies and downloads are never touched.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
output=$(realpath -m "${1:-docs/screenshot.png}")
language=("${@:2:1}")

scripts/setup.sh
# Only what the screenshot needs: the driver program and the served media.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build --target velmora_screenshot velmora_test_media >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-screenshot.XXXXXX")
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home/.config" "$work/home/.local/share" "$work/home/.cache" "$work/run" "$work/downloads"
chmod 700 "$work/run"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
       XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
export QT_LOGGING_RULES="qt.webenginecontext.info=false" QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu"
if [ "$(id -u)" = 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

# The fixture server stops by itself once idle; it prints its port first.
python3 tests/fixtures/media_server.py --media "$root/build/test-media" --idle 120 >"$work/server.out" &
server_pid=$!
for _ in $(seq 300); do
  grep -q '^PORT ' "$work/server.out" && break
  sleep 0.1
done
port=$(sed -n 's/^PORT //p' "$work/server.out")
[ -n "$port" ] || { echo "the fixture server did not start" >&2; exit 1; }

# The last piece of each address is the title yt-dlp gives the video; throttled addresses keep
# the downloads under way for a while.
entries=(
  "/named/clip.mp4/Harbour lights at dusk.mp4"
  "/slow/150000/named/big.mp4/Walking the whole coast of the northern islands, part one: from the old lighthouse to the bay.mp4"
  "/slow/250000/named/big.mp4/Night drive through the city.mp4"
  "/slow/100000/named/big.mp4/Morning market, first light.mp4"
  "/named/clip.mp4/Rain on the tin roof.mp4"
  "/named/clip.mp4/Making bread the slow way.mp4"
)
query=""
for entry in "${entries[@]}"; do
  # Quoted twice: the server decodes the query once, and the enclosure must stay an address.
  query+="e=$(python3 -c 'import sys, urllib.parse as u; print(u.quote(u.quote(sys.argv[1]), safe=""))' "$entry")&"
done
address="http://127.0.0.1:$port/feed.rss?${query}list=PLlocal"

mkdir -p "$(dirname "$output")"
xvfb-run -a -s "-screen 0 1280x800x24" \
  build/tools/velmora_screenshot "$address" "$work/downloads" "$output" "${language[@]}"
echo "Saved $output"
