#!/usr/bin/env bash
# Installs what is missing, builds Parlavox in Release mode (in build-package/) and makes the
# Debian package build-package/parlavox_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
mkdir -p build-package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DPARLAVOX_BUILD_TESTS=OFF -DPARLAVOX_BUILD_BENCHMARKS=OFF \
  > build-package/configure.log 2>&1 || { cat build-package/configure.log; exit 1; }
cmake --build build-package -j2 --target parlavox starter_content package_changelog
(cd build-package && cpack -G DEB > cpack.log 2>&1) || { cat build-package/cpack.log; exit 1; }
ls build-package/*.deb
