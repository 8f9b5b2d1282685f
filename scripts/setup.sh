#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the client run need, and the further packages
# named as arguments (the fuzz script names its compiler and runtime).
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git lld
  libcurl4-openssl-dev libboost-dev libssl-dev openssl
  libsimdjson-dev nlohmann-json3-dev libmsgpack-cxx-dev libfmt-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-format-14
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
