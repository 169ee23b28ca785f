#!/usr/bin/env bash
# Installs what is missing, builds Parlavox and starts it on its starter content.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --target parlavox starter_content
exec build/bin/parlavox
