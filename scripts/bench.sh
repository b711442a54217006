#!/usr/bin/env bash
# Builds in release and runs every benchmark, one line per figure with its goal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target tarnwick_bench
./build/release/bench/tarnwick_bench "$@"
