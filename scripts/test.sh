#!/usr/bin/env bash
# Builds and runs the tests of work handed between threads under ThreadSanitizer, then the test
# configuration (AddressSanitizer and UndefinedBehaviorSanitizer) with every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$(nproc)"
ctest --preset tsan
cmake --preset test >/dev/null
cmake --build --preset test -j"$(nproc)"
ctest --preset test
