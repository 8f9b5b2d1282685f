#!/usr/bin/env bash
# Sets up the machine, builds the sanitizer build and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -- -k 0
ctest --preset dev
