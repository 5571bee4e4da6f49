#!/usr/bin/env bash
# The page tests in headless chromium, on the web build brought up to date first. Skipped
# (exit 77, with the reason) where chromium or emscripten is missing or the web build was never
# set up: `make web` installs both and sets it up.
set -euo pipefail
source_dir=$1
web_dir=$2
suite=${3:-page_test.py}
skip() { echo "SKIPPED: $*"; exit 77; }
command -v chromium >/dev/null || skip "no chromium (make web installs it)"
command -v em++ >/dev/null || skip "no emscripten (make web installs it)"
[[ -f "$web_dir/build.ninja" ]] || skip "no web build in $web_dir (make web sets it up)"
export NODE_PATH=/usr/share/nodejs
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake --build "$web_dir" -j "${WEB_JOBS:-6}" >"$log" 2>&1; then
    echo "the web build failed:"
    tail -n 40 "$log"
    exit 1
fi
python3 "$source_dir/tests/web/$suite" --web-dir "$web_dir"
