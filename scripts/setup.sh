#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing; with --web, those of the
# browser build (make web) instead, so a machine that cannot install them still runs make test.
# As root it runs apt-get itself; otherwise it prints the command to run and stops.
# `setup.sh fuzz` also installs what the fuzz targets need (clang and libFuzzer);
# `setup.sh anchor` what bench/trees_anchor.sh runs the other engine's scene with.
# The browser build compiles Bullet itself: --web also fetches Debian's source package `bullet`
# into .cache/bullet (the native build links libbullet-dev instead).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

native=(
    cmake ninja-build g++ pkg-config ccache clang-format
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
    libbullet-dev zlib1g-dev
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libstb-dev
)
case "${1:-}" in
    # node-acorn: emscripten's optimizer; chromium: the page tests and benchmark; dpkg-dev
    # unpacks Bullet's source package; fonttools cuts the font down to the scripts shown; brotli
    # compresses the served files. nodejs's npm installs the three.js page of bench/three_trees.
    --web) packages=(cmake ninja-build ccache python3 nlohmann-json3-dev libstb-dev fonts-dejavu-core
                   emscripten node-acorn chromium dpkg-dev fonttools brotli) ;;
    fuzz) packages=("${native[@]}" clang libclang-rt-dev) ;;
    anchor) packages=(godot3 xvfb xauth) ;;
    *) packages=("${native[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing packages: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi
[[ "${1:-}" == --web ]] || exit 0

# The three.js page the web benchmark sets ours beside, at the version its lockfile pins.
three="$root/bench/three_trees"
pinned=$(sed -n 's/^ *"three": "\(.*\)"$/\1/p' "$three/package.json")
installed=$(sed -n 's/^ *"version": "\(.*\)",$/\1/p' "$three/node_modules/three/package.json" 2>/dev/null |
    head -1 || true)
if [[ "$installed" != "$pinned" ]]; then
    (cd "$three" && npm ci --no-audit --no-fund --loglevel=error) ||
        echo "npm ci in bench/three_trees failed: the web benchmark runs without three.js" >&2
fi

# Bullet's sources for the browser build, once. apt-get source needs source lines beside the
# binary ones: made from the binary ones when there are none.
bullet="$root/.cache/bullet"
[[ -f "$bullet/src/btBulletDynamicsCommon.h" ]] && exit 0
lists=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
if ! grep -qsE '^(deb-src |Types:.*deb-src)' "${lists[@]}"; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "apt has no source lines (deb-src) to fetch Bullet's sources from." >&2
        echo "Run this script as root once, or add deb-src lines and run: sudo apt-get update" >&2
        exit 1
    fi
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            >/etc/apt/sources.list.d/debian-src.sources
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/debian-src.list
    fi
    echo "Added apt source lines for Bullet's sources"
    apt-get update -qq
fi
echo "Fetching Bullet's sources (Debian source package bullet) into $bullet"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# apt downloads as its own user where it can write.
if [[ $(id -u) -eq 0 ]] && id _apt &>/dev/null; then chown _apt "$work"; fi
(cd "$work" && apt-get source -qq bullet >/dev/null)
unpacked=("$work"/bullet-*/)
mkdir -p "$root/.cache"
rm -rf "$bullet"
mv "${unpacked[0]}" "$bullet"
