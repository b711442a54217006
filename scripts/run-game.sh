#!/usr/bin/env bash
# Builds the game in release and runs it: in a window when there is a display, else headless.
# Unless a server is named (--cloud URL), a local cloud database server runs beside the game on
# a loopback port, on SQLite in its own data folder, seeded on its first start.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"

for arg in "$@"; do
  if [ "$arg" = "--cloud" ] || [[ "$arg" == --cloud=* ]]; then
    exec ./build/release/tarnwick "$@"
  fi
done

cloud_dir="${TARNWICK_CLOUD_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/tarnwick-cloud}"
mkdir -p "$cloud_dir"
chmod 700 "$cloud_dir"
# The administrator key of this server: made once, readable by its owner only.
if [ ! -s "$cloud_dir/admin.key" ]; then
  (umask 077 && head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n' >"$cloud_dir/admin.key")
fi
announce="$(mktemp)"
./build/release/tarnwick-cloud serve --data-dir "$cloud_dir" --port 0 --seed \
  --admin-key-file "$cloud_dir/admin.key" >"$announce" 2>>"$cloud_dir/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$announce"' EXIT
address=""
for _ in $(seq 1 100); do
  address="$(grep -o '127\.0\.0\.1:[0-9]*' "$announce" || true)"
  [ -n "$address" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -n "$address" ]; then
  echo "cloud: http://$address (data in $cloud_dir)"
  ./build/release/tarnwick --cloud "http://$address" "$@"
else
  echo "cloud: the local server did not start (see $cloud_dir/server.log); playing without it"
  ./build/release/tarnwick "$@"
fi
