#!/usr/bin/env bash
# Runs tests of one GoogleTest program as an unprivileged user (nobody) when started as root, so the
# tests that check what file permissions refuse run for real instead of skipping: root reads and
# writes whatever the permissions say. A skipped or missing test fails the script.
#   scripts/run-unprivileged.sh PROGRAM FILTER     e.g. build/tests/game_shell_tests 'SaveFilesTest.*'
set -euo pipefail
PROGRAM=$(realpath "$1")
FILTER=$2
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
AS=()
if [ "$(id -u)" -eq 0 ]; then
  # A copy of the program, since the build folder may sit where nobody cannot reach (/root).
  cp "$PROGRAM" "$DATA/"
  PROGRAM="$DATA/$(basename "$PROGRAM")"
  chmod 755 "$DATA" "$PROGRAM"
  chown nobody "$DATA"
  AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
OUT="$DATA/output.txt"
status=0
(cd / && "${AS[@]}" env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HYGIENE_DATA_DIR="$DATA" TMPDIR="$DATA" \
  "$PROGRAM" --gtest_filter="$FILTER") >"$OUT" 2>&1 || status=$?
cat "$OUT"
[ "$status" -eq 0 ] || exit "$status"
if grep -q '^\[  SKIPPED \]' "$OUT"; then
  echo "run-unprivileged: a test skipped itself; it must run here" >&2
  exit 1
fi
grep -q '^\[  PASSED  \] [1-9]' "$OUT" || { echo "run-unprivileged: no test matched $FILTER" >&2; exit 1; }
