#!/usr/bin/env bash
# Finishes the page after each link (web/CMakeLists.txt runs it): the icons drawn from the game's
# logo, index.html with the download sizes for its progress bar, the manifest, the service worker
# stamped with a version made of every file it caches, and a .gz and a .br copy of each text and
# binary file, so that a server can send them compressed without compressing on the fly.
#   web/page.sh REPO_ROOT PAGE_DIR
set -euo pipefail
ROOT=$1
PAGE=$2
WEB=$ROOT/web
LOGO=$ROOT/content/art/splash/logo.svg

# Icons: a small one for the browser's tab, the logo as it is, and a maskable one with the logo inside the middle 70 %, on the
# bubble's own light blue, since a phone may cut a maskable icon down to its central circle.
maskable=$PAGE/icon-maskable.svg
{
  echo '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
  echo '<rect width="512" height="512" fill="#c9eefc"/>'
  sed -e '1s/<svg [^>]*>/<svg x="77" y="77" width="358" height="358" viewBox="0 0 512 512">/' "$LOGO"
  echo '</svg>'
} >"$maskable.new"
cmp -s "$maskable.new" "$maskable" && rm "$maskable.new" || mv "$maskable.new" "$maskable"
[ "$PAGE/icon-32.png" -nt "$LOGO" ] || rsvg-convert -w 32 -h 32 "$LOGO" -o "$PAGE/icon-32.png"
for size in 192 512; do
  [ "$PAGE/icon-$size.png" -nt "$LOGO" ] ||
    rsvg-convert -w "$size" -h "$size" "$LOGO" -o "$PAGE/icon-$size.png"
  [ "$PAGE/icon-maskable-$size.png" -nt "$maskable" ] ||
    rsvg-convert -w "$size" -h "$size" "$maskable" -o "$PAGE/icon-maskable-$size.png"
done
rm -f "$maskable"

size() { stat -c %s "$1"; }
sed -e "s/@WASM_BYTES@/$(size "$PAGE/hygiene.wasm")/" -e "s/@DATA_BYTES@/$(size "$PAGE/hygiene.data")/" \
  "$WEB/index.html" >"$PAGE/index.html.new"
cmp -s "$PAGE/index.html.new" "$PAGE/index.html" && rm "$PAGE/index.html.new" ||
  mv "$PAGE/index.html.new" "$PAGE/index.html"
cp -p "$WEB/manifest.webmanifest" "$PAGE/manifest.webmanifest"

# The files the service worker keeps, in the order it fetches them; its version changes with any.
cached=(index.html hygiene.js hygiene.wasm hygiene.data manifest.webmanifest icon-32.png icon-192.png icon-512.png
        icon-maskable-192.png icon-maskable-512.png)
version=$(cd "$PAGE" && sha256sum "${cached[@]}" | sha256sum | cut -c1-16)
list=$(printf "'%s', " "${cached[@]}")
sed -e "s/@VERSION@/$version/" -e "s/@FILES@/${list%, }/" "$WEB/service_worker.js" >"$PAGE/sw.js.new"
cmp -s "$PAGE/sw.js.new" "$PAGE/sw.js" && rm "$PAGE/sw.js.new" || mv "$PAGE/sw.js.new" "$PAGE/sw.js"

# PNG files are compressed already; everything else gets its two compressed copies.
for f in index.html hygiene.js hygiene.wasm hygiene.data manifest.webmanifest sw.js; do
  [ "$PAGE/$f.gz" -nt "$PAGE/$f" ] || gzip -9 -n -k -f "$PAGE/$f"
  [ "$PAGE/$f.br" -nt "$PAGE/$f" ] || brotli -q 11 -f -o "$PAGE/$f.br" "$PAGE/$f"
done
