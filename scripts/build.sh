#!/usr/bin/env bash
# Configures and builds Parlavox in build/ (the program and its starter files land in build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build
cmake -S . -B build -DCMAKE_BUILD_TYPE="${PARLAVOX_BUILD_TYPE:-RelWithDebInfo}" > build/configure.log 2>&1 \
  || { cat build/configure.log; exit 1; }
cmake --build build -j2 "$@"
