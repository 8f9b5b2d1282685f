#!/usr/bin/env bash
# Sets up the machine, builds the client and runs it headless for a few seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vexa_client
./build/release/src/vexa_client --seconds 2 "$@"
