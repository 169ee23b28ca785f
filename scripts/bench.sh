#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release mode (in build-release/) and prints
# the table of the program's times against the SQLite floor. Extra arguments go to the
# benchmark program, for example --only draw or --repeats 9.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mkdir -p build-release
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DPARLAVOX_BUILD_TESTS=OFF \
  > build-release/configure.log 2>&1 || { cat build-release/configure.log; exit 1; }
cmake --build build-release -j2 --target parlavox-bench
exec build-release/bench/parlavox-bench "$@"
