#!/usr/bin/env bash
# The long soak: every scene of the build list played under random pointer input for a simulated
# hour (or the given seconds), in the AddressSanitizer and UndefinedBehaviorSanitizer build, all
# scenes at once. Prints each scene's frames, memory figures and errors; exits non-zero on a failure.
#   scripts/soak.sh [simulated-seconds-per-scene]      (default 3600)
#   SOAK_SANITIZE=OFF scripts/soak.sh                   the plain build, for resident-memory figures
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_SCENE=${1:-3600}
BUILD_DIR=${BUILD_DIR:-build-soak}
SANITIZE=${SOAK_SANITIZE:-ON}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHYGIENE_SANITIZE="$SANITIZE" \
  -DHYGIENE_BENCH=OFF -DHYGIENE_TEST_TIMEOUT=7200 >/dev/null
cmake --build "$BUILD_DIR" -j 4 --target content_reliability_tests
REPORT="$BUILD_DIR/soak_report.txt"
rm -f "$REPORT"
status=0
# The runs' save folders go in a folder of this script's own, removed however the runs end.
SOAK_TMP=$(mktemp -d "${TMPDIR:-/tmp}/hygiene-soak.XXXXXX")
trap 'rm -rf "$SOAK_TMP"' EXIT
# One process per scene, so that the scenes run side by side and each one's memory is its own.
TMPDIR="$SOAK_TMP" HYGIENE_SOAK_SECONDS="$SECONDS_PER_SCENE" HYGIENE_SOAK_REPORT="$PWD/$REPORT" \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$BUILD_DIR" -R 'SoakTest\.RandomPlay' -j 6 --timeout 7200 --output-on-failure || status=$?
[ -f "$REPORT" ] && cat "$REPORT"
exit "$status"
