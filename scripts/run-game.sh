#!/usr/bin/env bash
# Builds the game in release and runs it: in a window when there is a display, else headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec ./build/release/tarnwick "$@"
