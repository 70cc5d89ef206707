#!/usr/bin/env bash
# Builds the release preset for aarch64 Linux with Debian's cross compiler and runs every test
# under qemu-user (the scripts that start the game or a test binary get the emulator from
# hh_run_command). Slow (an emulated test run takes 15 to 16 minutes), so not part of ./test.
#
#   tools/cross-arm64.sh            install what is missing, configure, build, run every test
#   tools/cross-arm64.sh -R Prefs   the same, passing the arguments on to ctest
#
# Needs root (or sudo) the first time: it enables the arm64 architecture in dpkg and installs
# the arm64 -dev packages beside the host's. apt is told never to remove a package, so an
# install that would replace a host package stops instead. The build lives in build/arm64.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${HH_ARM64_JOBS:-4}

# Host tools, then the libraries the game links, for arm64.
host_packages=(crossbuild-essential-arm64 qemu-user pkgconf)
# libjack-dev (JACK 1) matches the host's choice of JACK for SDL_mixer's fluidsynth; without it apt
# would swap the host to JACK 2.
arm64_packages=(libjack-dev libbullet-dev librecast-dev libsdl2-dev libsdl2-mixer-dev libepoxy-dev libstb-dev
  libsqlite3-dev libzip-dev libgtest-dev libgmock-dev libbenchmark-dev libgl1-mesa-dri libegl-mesa0 libegl1)

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"

missing=()
for pkg in "${host_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
for pkg in "${arm64_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg:arm64" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$pkg:arm64")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "Enabling the arm64 architecture in dpkg"
    $sudo dpkg --add-architecture arm64
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  # Another install may hold the dpkg lock for a while: wait for it rather than fail.
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends --no-remove \
    -o DPkg::Lock::Timeout=600 "${missing[@]}"
fi

cmake --preset release-arm64 >/dev/null
cmake --build --preset release-arm64 -j"$jobs"
file build/arm64/src/app/haunthide | grep -q "ARM aarch64" ||
  { echo "build/arm64/src/app/haunthide is not an aarch64 binary" >&2; exit 1; }
# Mesa's llvmpipe compiles shaders to machine code at run time, which qemu-user cannot run
# (the render tests die with SIGSEGV); softpipe interprets them and draws the same pictures.
GALLIUM_DRIVER=softpipe ctest --preset release-arm64 -j"$jobs" "$@"
