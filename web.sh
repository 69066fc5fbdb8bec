#!/usr/bin/env bash
# Builds the game as a web page under build-web/page (index.html, hygiene.js, hygiene.wasm,
# hygiene.data): installs emscripten from Debian, builds SDL2, SDL2_image, SDL2_ttf, FreeType and
# Box2D from Debian's source packages once, then the game. The libraries are kept outside the clone
# (HYGIENE_WEB_CACHE, by default ~/.cache/hygiene-web), under a key made of their Debian versions,
# the emscripten version and the build options, so every clone on the machine reuses them.
#   ./web.sh          build the page
#   ./web.sh test     build it, then run the browser test (web/test/run.sh)
#   ./web.sh serve    build it, then serve it on http://127.0.0.1:8080/ (PORT=... to change)
set -euo pipefail
cd "$(dirname "$0")"
CMD=${1:-}
case "$CMD" in test | serve | "") ;; *) echo "web.sh: unknown command '$CMD' (test, serve)" >&2; exit 2 ;; esac
ROOT=$PWD
OUT=$ROOT/build-web
CACHE=${HYGIENE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/hygiene-web}
SRC=$CACHE/src
JOBS=${JOBS:-$(nproc)}

. web/packages.sh

# ---- Tools ----------------------------------------------------------------------------------------
# librsvg2-bin draws the icons, fonttools cuts the fonts, brotli compresses the page.
install_missing emscripten dpkg-dev cmake ninja-build nlohmann-json3-dev fonts-dejavu-core librsvg2-bin \
  fonttools brotli
# emscripten's JavaScript tools need Debian's acorn, which a Node.js from elsewhere does not see.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# ---- Library sources from Debian ----------------------------------------------------------------
# Source package, folder prefix it unpacks to.
sources=("libsdl2 libsdl2-2" "libsdl2-image libsdl2-image-2" "libsdl2-ttf libsdl2-ttf-2"
         "freetype freetype-2" "box2d box2d-2")

source_dir() { find "$SRC" -maxdepth 1 -type d -name "$1*" | sort | tail -n 1; }

add_deb_src() {
  # Adds source entries that mirror the binary entries of Debian's archive already configured.
  local list=/etc/apt/sources.list.d/hygiene-web-src.sources tmp
  tmp=$(mktemp)
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && [ "$f" != "$list" ] || continue
    grep -q debian-archive-keyring "$f" || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f" >>"$tmp"
    echo >>"$tmp"
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$tmp.list" || true
    [ -s "$tmp.list" ] && as_root cp "$tmp.list" /etc/apt/sources.list.d/hygiene-web-src.list
    rm -f "$tmp.list"
  fi
  [ -s "$tmp" ] && as_root install -m 644 "$tmp" "$list"
  rm -f "$tmp"
  apt_get update -qq
}

# Another build on this machine may be filling the same cache: one fetches and builds, the others
# wait for it and then find the libraries built.
mkdir -p "$CACHE"
exec 9>"$CACHE/lock"
flock 9
need_sources=()
for s in "${sources[@]}"; do
  set -- $s
  [ -n "$(source_dir "$2")" ] || need_sources+=("$1")
done
if [ ${#need_sources[@]} -gt 0 ]; then
  if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
      echo "web.sh: apt-get source needs 'deb-src' entries for Debian's archive. Run once as root," >&2
      echo "or add a deb-src line next to each deb line in /etc/apt/sources.list(.d) and apt-get update." >&2
      exit 1
    fi
    add_deb_src
  fi
  mkdir -p "$SRC"
  (cd "$SRC" && apt-get source -qq "${need_sources[@]}")
fi

# ---- Libraries, built once per key -----------------------------------------------------------------
# Each library's cmake options, one line per library: name, source folder prefix, options.
# A comma inside one option stands for a space ("-DCMAKE_C_FLAGS=-DA=0,-DB=0").
# SDL2 keeps only what the game calls: video, events, rendering, sound, timers and the file
# helpers, and none of its generated blitters (colour-modulated and scaled surface blits, which
# the game draws on the GPU instead; a plain generic blit still covers any surface conversion),
# run-length surfaces or YUV formats. FreeType keeps only the modules a TrueType font needs
# (web/freetype_modules.h). Each piece left out is code the phone does not download.
libs=(
  "sdl2 libsdl2-2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF
   -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_SENSOR=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_LOADSO=OFF
   -DCMAKE_C_FLAGS=-DSDL_HAVE_BLIT_AUTO=0,-DSDL_HAVE_RLE=0,-DSDL_HAVE_YUV=0"
  "freetype freetype-2 -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON
   -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
  "box2d box2d-2 -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF"
  # The image library keeps only its built-in SVG loader: every picture of the game is an SVG.
  "sdl2_image libsdl2-image-2 -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
   -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=OFF
   -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF
   -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF
   -DSDL2IMAGE_XV=OFF"
  "sdl2_ttf libsdl2-ttf-2 -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF"
)
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF)

# The key: every library's Debian version, the compiler's version and all the options above.
key=$({
  for l in "${libs[@]}"; do
    set -- $l
    dpkg-parsechangelog -l "$(source_dir "$2")/debian/changelog" -S Version
  done
  emcc --version | head -n 1
  printf '%s\n' "${common[@]}" "${libs[@]}"
  cat web/freetype_modules.h
} | sha256sum | cut -c1-16)
DEPS=$CACHE/deps-$key
PREFIX=$DEPS/prefix
common+=(-DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX")

build_dep() {  # name, source folder prefix, cmake options...
  local name=$1 dir stamp=$DEPS/$1.done
  dir=$(source_dir "$2")
  shift 2
  set -- "${@//,/ }"
  [ -f "$stamp" ] && return 0
  echo "web.sh: building $name for the web (once, into $DEPS)"
  rm -rf "$DEPS/build/$name"
  # FreeType reads its module list from its build folder before its sources.
  if ! { emcmake cmake -S "$dir" -B "$DEPS/build/$name" "${common[@]}" "$@" &&
         { [ "$name" != freetype ] ||
           install -D -m 644 web/freetype_modules.h "$DEPS/build/$name/include/freetype/config/ftmodule.h"; } &&
         cmake --build "$DEPS/build/$name" -j "$JOBS" && cmake --install "$DEPS/build/$name"; } \
       >"$DEPS/$name.log" 2>&1; then
    tail -n 30 "$DEPS/$name.log" >&2
    echo "web.sh: $name failed; full log in $DEPS/$name.log" >&2
    exit 1
  fi
  rm -rf "$DEPS/build/$name"
  touch "$stamp"
}
mkdir -p "$DEPS"
# SDL2, FreeType and Box2D first, side by side; the image and font libraries build on SDL2.
for l in "${libs[@]:0:3}"; do build_dep $l & done
for job in $(jobs -p); do wait "$job"; done
for l in "${libs[@]:3}"; do build_dep $l & done
for job in $(jobs -p); do wait "$job"; done
for l in "${libs[@]}"; do
  set -- $l
  [ -f "$DEPS/$1.done" ] || exit 1
done
flock -u 9

# Header-only libraries come from the Debian packages, alone in their own folder: the whole of
# /usr/include would mix the desktop's system headers into the web build.
mkdir -p "$OUT/include"
ln -sfn /usr/include/nlohmann "$OUT/include/nlohmann"

# ---- The game --------------------------------------------------------------------------------------
# Configured again, from an empty cache, when the libraries' key changed: a kept cache would go on
# naming the libraries the package searches found in the old prefix (FreeType's, for one).
if [ ! -f "$OUT/game/build.ninja" ] ||
   ! grep -qx "HYGIENE_WEB_DEPS:PATH=$PREFIX" "$OUT/game/CMakeCache.txt"; then
  rm -f "$OUT/game/CMakeCache.txt"
  emcmake cmake -S web -B "$OUT/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DHYGIENE_WEB_DEPS="$PREFIX" -DHYGIENE_WEB_INCLUDE="$OUT/include" \
    -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$OUT/page" >/dev/null
fi
cmake --build "$OUT/game" -j "$JOBS"
total() { du -cb "$@" | tail -n 1 | cut -f1 | numfmt --to=si --suffix=B; }
page=("$OUT"/page/{index.html,hygiene.js,hygiene.wasm,hygiene.data})
echo "web.sh: page in build-web/page ($(total "${page[@]}"); $(total "${page[@]/%/.br}") with brotli," \
  "$(total "${page[@]/%/.gz}") with gzip)"

case "$CMD" in
  test) exec web/test/run.sh ;;
  serve) exec node web/test/serve.mjs "$OUT/page" "${PORT:-8080}" ;;
esac
