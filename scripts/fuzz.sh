#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds (default 60):
#   scripts/fuzz.sh [seconds] [formula|save|geometry|all]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
WHICH=${2:-all}
OUT=build-fuzz
mkdir -p "$OUT"
# The compiler and its libFuzzer runtime come as one version (scripts/install-deps.sh installs both).
CLANGXX=${CLANGXX:-clang++-14}
command -v "$CLANGXX" >/dev/null || { echo "$CLANGXX is needed (apt-get install clang-14 libclang-rt-14-dev)" >&2; exit 1; }
FLAGS="-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. -isystem /usr/include/SDL2"
build() {
  local name=$1; shift
  "$CLANGXX" $FLAGS "fuzz/$name.cpp" "$@" -o "$OUT/$name"
}
# The whole output goes to build-fuzz/NAME.log. A clean run prints its final statistics; a failing
# one prints the whole log (the report and its stack) and the crashing input, kept under
# build-fuzz/artifacts-NAME/, and stops the script with the fuzzer's exit status.
run() {
  local name=$1
  local log="$OUT/$name.log" artifacts="$OUT/artifacts-$name/"
  mkdir -p "$OUT/corpus-$name" "$artifacts"
  echo "fuzzing $name for ${SECONDS_EACH}s (whole output in $log)"
  local status=0
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} "$OUT/$name" -max_total_time="$SECONDS_EACH" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts" "$OUT/corpus-$name" "fuzz/corpus/$name" \
    >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    tail -n 12 "$log"
    return
  fi
  cat "$log"
  echo "$name failed (exit $status); the input that made it fail:" >&2
  for input in "$artifacts"*; do
    [ -f "$input" ] || continue
    echo "  $input ($(wc -c <"$input") bytes)" >&2
    od -A x -t x1z -v "$input" | head -n 16 >&2
  done
  exit "$status"
}
FORMULA_SRCS="korvelutils/values/formula_parser.cpp korvelutils/values/float_operator.cpp korvelutils/values/int_operator.cpp
  korvelutils/values/compiled_formula.cpp korvelutils/collections/string_extension.cpp"
if [ "$WHICH" = all ] || [ "$WHICH" = formula ]; then
  build formula_fuzz $FORMULA_SRCS
  run formula_fuzz
  build formula_compiled_fuzz $FORMULA_SRCS
  run formula_compiled_fuzz
fi
if [ "$WHICH" = all ] || [ "$WHICH" = save ]; then
  build save_fuzz game/shell/save_codec.cpp
  run save_fuzz
fi
if [ "$WHICH" = all ] || [ "$WHICH" = geometry ]; then
  # One target per family: grid cells and rasterisation, vectors, rectangles, colour.
  GEOMETRY_SRCS="engine/core/vector.cpp engine/core/quaternion.cpp engine/core/color.cpp $(ls korvelutils/geometry/{vector2_int_utils,vector3_int_utils,vector_extension,vector2_utils,rect_extension,rect_int_enumerator,color_extension,color_utils}.cpp)"
  for target in grid_fuzz vector_fuzz rect_fuzz color_fuzz; do
    build $target $GEOMETRY_SRCS
    run $target
  done
fi
