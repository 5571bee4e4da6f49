#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing; with --web, those of the
# browser build (make web) instead, so a machine that cannot install them still runs make test.
# As root it runs apt-get itself; otherwise it prints the command to run and stops.
# `setup.sh fuzz` also installs what the fuzz targets need (clang and libFuzzer);
# `setup.sh anchor` what bench/trees_anchor.sh runs the other engine's scene with.
set -euo pipefail

native=(
    cmake ninja-build g++ pkg-config ccache
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
    libbullet-dev zlib1g-dev
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libstb-dev
)
case "${1:-}" in
    # node-acorn: emscripten's optimizer; chromium: the page tests and benchmark.
    --web) packages=(cmake ninja-build ccache python3 nlohmann-json3-dev libstb-dev fonts-dejavu-core
                   emscripten node-acorn chromium) ;;
    fuzz) packages=("${native[@]}" clang libclang-rt-dev) ;;
    anchor) packages=(godot3 xvfb xauth) ;;
    *) packages=("${native[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
