#!/usr/bin/env bash
# The browser tests of the web page (build it first with ./web.sh). Installs Debian's Chromium and
# the npm packages playwright-core and lighthouse (into build-web/npm) when missing, then runs the
# web/test/*_test.mjs files one after another with Node's test runner. Screenshots go to
# build-web/screenshots, measurements to build-web/measurements.json, the Lighthouse report to
# build-web/lighthouse.html.
#   web/test/run.sh [FILE...]     all the tests, or only the files named
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
if [ ! -f build-web/page/hygiene.wasm ]; then
  echo "web/test/run.sh: no page in build-web/page; run ./web.sh first" >&2
  exit 1
fi
. web/packages.sh
install_missing chromium
command -v npm >/dev/null || install_missing npm
NPM_DIR=$ROOT/build-web/npm
if ! cmp -s web/test/package.json "$NPM_DIR/package.json" || [ ! -d "$NPM_DIR/node_modules/lighthouse" ]; then
  mkdir -p "$NPM_DIR"
  cp web/test/package.json "$NPM_DIR/package.json"
  (cd "$NPM_DIR" && npm install --no-package-lock --no-audit --no-fund --loglevel=error)
fi
export HYGIENE_WEB_NPM=$NPM_DIR
files=("$@")
[ ${#files[@]} -gt 0 ] || files=(web/test/*_test.mjs)
exec node --test --test-concurrency=1 "${files[@]}"
