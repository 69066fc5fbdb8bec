#!/usr/bin/env bash
# Runs every example headless (its scripted pointer, a fixed frame time) and writes its last frame
# to BUILD_DIR/examples/NAME.png. Fails when an example fails or writes no picture.
#   scripts/examples.sh [build-dir]      (default build, as ./test.sh leaves it)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
for src in examples/*.cpp; do
  name=$(basename "$src" .cpp)
  shot="$BUILD_DIR/examples/$name.png"
  rm -f "$shot"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$BUILD_DIR/examples/$name" --headless --screenshot "$shot"
  [ -s "$shot" ] || { echo "examples: $name wrote no screenshot" >&2; exit 1; }
done
