#!/usr/bin/env bash
# Writes the HTML reference of the engine layer and KorvelUtils (their public headers' /// comments)
# to build-docs/html. Every public class, struct and template must carry at least a one-line ///
# comment: an undocumented one, or a malformed comment, is printed as a warning and the script
# fails. Members without comments are allowed (many fields and operations say enough by name).
#   scripts/docs.sh [output-folder]      (default build-docs)
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=${1:-build-docs}
command -v doxygen >/dev/null || { echo "doxygen is needed (apt-get install doxygen)" >&2; exit 1; }
mkdir -p "$OUT"
LOG="$OUT/doxygen-warnings.log"
# Doxygen warns about members and classes alike; only the members' silence is let through.
( cat docs/Doxyfile; echo "OUTPUT_DIRECTORY = $OUT"; echo "WARN_LOGFILE = $LOG" ) | doxygen -
warnings=$(grep -v -E 'warning: Member .* is not documented\.$' "$LOG" | grep -c 'warning:' || true)
grep -v -E 'warning: Member .* is not documented\.$' "$LOG" | grep -A3 'warning:' >&2 || true
if [ "$warnings" -ne 0 ]; then
  echo "docs: $warnings warning(s); see above" >&2
  exit 1
fi
echo "docs: $OUT/html/index.html (no warnings)"
