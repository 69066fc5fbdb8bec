#!/usr/bin/env bash
# Installs the engine layer and KorvelUtils from a built tree into a temporary prefix, then builds
# and runs tests/consumer against it twice: out of tree with CMake's find_package, and with the
# flags pkg-config gives. Fails when either cannot find, build or run the package.
#   scripts/check-install.sh [build-dir]      (default build, as ./test.sh leaves it)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/prefix"

cmake --install "$BUILD_DIR" --prefix "$PREFIX" >/dev/null
echo "installed into a temporary prefix:"
(cd "$PREFIX" && find . \( -name '*.a' -o -name '*.pc' -o -name 'KorvelUtilsConfig*.cmake' \) | sort)

echo "consumer with find_package(KorvelUtils):"
cmake -S tests/consumer -B "$WORK/consumer" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$PREFIX" >/dev/null
cmake --build "$WORK/consumer" >/dev/null
SDL_VIDEODRIVER=dummy "$WORK/consumer/consumer"

echo "consumer with pkg-config korvelutils:"
export PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig"
version=$(pkg-config --modversion korvelutils)
# shellcheck disable=SC2046  # the flags are words
c++ -std=c++20 -O1 tests/consumer/main.cpp -DKORVELUTILS_VERSION="\"$version\"" \
  $(pkg-config --cflags --libs korvelutils) -o "$WORK/consumer-pc"
SDL_VIDEODRIVER=dummy "$WORK/consumer-pc"
