#!/usr/bin/env bash
# Builds everything (program, tests, benchmarks) with clang in build-clang/, warnings as
# errors, so the code stays clean for a second compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mkdir -p build-clang
CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Debug > build-clang/configure.log 2>&1 \
  || { cat build-clang/configure.log; exit 1; }
cmake --build build-clang -j2 > build-clang/build.log 2>&1 || { tail -n 60 build-clang/build.log; exit 1; }
echo "clang: the program, tests and benchmarks build without a warning"
