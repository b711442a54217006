#!/usr/bin/env bash
# Installs everything the build, the game and the tests need on a Debian 12 machine.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config clang
  libsimdjson-dev libfribidi-dev libstb-dev libcli11-dev libcurl4-openssl-dev libicu-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  fonts-noto-core fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdg-utils libnotify-bin
  mono-mcs mono-runtime libmono-corlib4.5-cil
  libcpp-httplib-dev libsqlite3-dev libpq-dev libssl-dev zlib1g-dev postgresql iproute2
)
[ -n "${TARNWICK_EXTRA_PACKAGES:-}" ] && read -r -a extra <<<"$TARNWICK_EXTRA_PACKAGES" && packages+=("${extra[@]}")
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -q
  $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ -f tools/package.json ]; then
  (cd tools && npm ci --no-audit --no-fund --loglevel=error)
fi
