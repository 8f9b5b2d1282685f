#!/usr/bin/env bash
# Sets up the machine, builds the sanitizer build and runs every test. The build prints its wall time, CPU
# time and ten slowest steps.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset dev >/dev/null
bash scripts/timed-build.sh build/dev --preset dev -- -k 0
# As many tests at once as the machine has cores.
ctest --preset dev -j "$(nproc)"
