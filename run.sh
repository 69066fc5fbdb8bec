#!/usr/bin/env bash
# Installs what is missing, builds and starts the game: a window where a display exists,
# otherwise a headless autoplay demo that prints its report and writes a screenshot.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target hygiene
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/hygiene "$@"
else
  echo "No display found: running the headless demo (screenshot in build/demo.png)."
  exec ./build/hygiene --headless --autoplay --seconds 240 --screenshot build/demo.png --report - "$@"
fi
