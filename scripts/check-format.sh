#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the repository's .clang-format (clang-format 14).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.h' '*.cpp' | xargs clang-format-14 --dry-run --Werror
