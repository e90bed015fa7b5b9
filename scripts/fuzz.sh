#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang into build-fuzz/ and runs each of them on its
# seed corpus (fuzz/corpus/<target>/, never written to; new inputs go to build-fuzz/corpus/).
#
#   scripts/fuzz.sh                        each target for 60 s or 1,000,000 runs, whichever ends first
#                                          (scripts/test.sh does this; 20,000 runs missed faults that
#                                          took fuzz_download_metadata seconds to find)
#   scripts/fuzz.sh -max_total_time=300    five minutes of each target
#   FUZZ_TARGETS=fuzz_cookie_file scripts/fuzz.sh -max_total_time=60    one target
#
# Any other libFuzzer option may be given; options given replace the default ones. A failing input is
# kept as build-fuzz/artifacts/<target>-*. The probe seeds of fuzz_download_metadata are the whole JSON
# of real yt-dlp versions against the tests' fixture server: scripts/make_fuzz_seeds.sh regenerates them.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: fuzz targets not run (scripts/setup.sh installs clang)"
  exit 0
fi
FUZZ_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
if [ ! -f "$FUZZ_DIR/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON
fi
cmake --build "$FUZZ_DIR" --target velmora_fuzz

options=("$@")
if [ ${#options[@]} -eq 0 ]; then options=(-max_total_time=60 -runs=1000000); fi
targets=${FUZZ_TARGETS:-$(cd fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')}
mkdir -p "$FUZZ_DIR/artifacts" "$FUZZ_DIR/logs"
for target in $targets; do
  mkdir -p "$FUZZ_DIR/corpus/$target"
  log="$FUZZ_DIR/logs/$target.log"
  status=0
  tests/run_sandboxed.sh "$FUZZ_DIR/fuzz/$target" "${options[@]}" -print_final_stats=1 \
    -artifact_prefix="$FUZZ_DIR/artifacts/$target-" "$FUZZ_DIR/corpus/$target" "fuzz/corpus/$target" \
    >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "$target FAILED (exit $status); the input is in $FUZZ_DIR/artifacts/, the log in $log"
    exit "$status"
  fi
  echo "$target: ${runs:-?} runs in ${seconds:-?} s, nothing found"
done
