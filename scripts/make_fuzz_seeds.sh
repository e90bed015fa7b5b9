#!/usr/bin/env bash
# Regenerates the probe seeds of fuzz/corpus/fuzz_download_metadata/: the whole JSON that real yt-dlp
# prints for a plain file, a DASH manifest, an audio file and an HLS playlist of the tests' fixture
# server, from the current yt-dlp (YTDLP, default the shared toolchain's) and from Debian's
# /usr/bin/yt-dlp. The server's port is replaced by 8000 so that a rerun changes only what yt-dlp changed.
#
#   scripts/make_fuzz_seeds.sh [media dir]    (default build/test-media, made by tests/fixtures/make_media.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
media=${1:-build/test-media}
out=fuzz/corpus/fuzz_download_metadata
current=${YTDLP:-/work/shared/toolchains/yt-dlp/yt-dlp}
debian=/usr/bin/yt-dlp

work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
if [ ! -f "$media/clip.mp4" ]; then
  tests/fixtures/make_media.sh "$work/media"
else
  cp -r "$media" "$work/media"
fi
# The fixtures hold no HLS playlist: make one from the clip.
mkdir -p "$work/media/hls"
ffmpeg -hide_banner -loglevel error -y -i "$work/media/clip.mp4" -c copy -hls_time 2 -hls_playlist_type vod \
  -f hls "$work/media/hls/index.m3u8"

python3 tests/fixtures/media_server.py --media "$work/media" --idle 60 >"$work/server.out" 2>"$work/server.err" &
server=$!
for _ in $(seq 100); do
  if grep -q '^PORT ' "$work/server.out"; then break; fi
  sleep 0.1
done
port=$(sed -n 's/^PORT //p' "$work/server.out")
[ -n "$port" ] || { echo "the fixture server did not start"; exit 1; }

# name, path, the probe's choice on the first line ("-": none)
probes=(
  "clip /clip.mp4 -"
  "dash /dash/manifest.mpd 1"
  "audio /audio.m4a -"
  "hls /hls/index.m3u8 -"
)
for program in current debian; do
  binary=$current
  if [ "$program" = debian ]; then binary=$debian; fi
  if [ ! -x "$binary" ]; then
    echo "$binary not found: no $program seeds"
    continue
  fi
  for probe in "${probes[@]}"; do
    read -r name path choice <<<"$probe"
    file="$out/probe_${program}_$name.txt"
    json=$("$binary" --ignore-config --no-warnings --dump-single-json --no-playlist -- "http://127.0.0.1:$port$path")
    { echo "$choice"; echo "${json//127.0.0.1:$port/127.0.0.1:8000}"; } >"$file"
    echo "$file: $(wc -c <"$file") bytes"
  done
done
