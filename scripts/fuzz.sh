#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds (default 60):
#   scripts/fuzz.sh [seconds] [formula|save|geometry|all]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
WHICH=${2:-all}
OUT=build-fuzz
mkdir -p "$OUT"
command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang libclang-rt-14-dev)" >&2; exit 1; }
FLAGS="-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. -isystem /usr/include/SDL2"
build() {
  local name=$1; shift
  clang++ $FLAGS "fuzz/$name.cpp" "$@" -o "$OUT/$name"
}
run() {
  local name=$1
  mkdir -p "$OUT/corpus-$name"
  echo "fuzzing $name for ${SECONDS_EACH}s"
  "$OUT/$name" -max_total_time="$SECONDS_EACH" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$OUT/corpus-$name" "fuzz/corpus/$name" 2>&1 | tail -n 12
}
if [ "$WHICH" = all ] || [ "$WHICH" = formula ]; then
  build formula_fuzz korvelutils/values/formula_parser.cpp korvelutils/values/float_operator.cpp korvelutils/values/int_operator.cpp \
    korvelutils/values/compiled_formula.cpp
  run formula_fuzz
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
