#!/usr/bin/env bash
# Builds the editor, installs it into KIV/ and starts it. Designs that are already in KIV/ stay as they are.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
cmake --preset release
cmake --build --preset release --target program
cmake --install build --prefix KIV
exec KIV/kiv
