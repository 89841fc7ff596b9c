#!/usr/bin/env bash
# Builds one libFuzzer target with clang and the address and
# undefined-behaviour sanitizers, in a build folder of its own, and runs it.
#
#   scripts/fuzz.sh <target> [seconds] [extra libFuzzer options...]
#
# Targets: every fuzz/<target>.cpp of the tree, e.g. records_decode_fuzzer,
# records_scan_fuzzer, parse_number_fuzzer.
# The corpus grows in $FUZZ_BUILD_DIR/corpus/<target>; crash files land in
# $FUZZ_BUILD_DIR/artifacts/<target>/.  FUZZ_BUILD_DIR defaults to build-fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?usage: scripts/fuzz.sh <target> [seconds] [libFuzzer options...]}
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))
build=${FUZZ_BUILD_DIR:-build-fuzz}

if [ ! -f "$build/build.ninja" ]; then
  cmake --preset fuzz -B "$build"
fi
cmake --build "$build" -j2 --target "$target"

corpus="$build/corpus/$target"
artifacts="$build/artifacts/$target"
mkdir -p "$corpus" "$artifacts"
exe=$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)
exec "$exe" "$corpus" \
  -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" "$@"
