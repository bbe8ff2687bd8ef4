#!/usr/bin/env bash
# Builds and runs all tests; no display is needed. Usage: ./test.sh [release|debug|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/setup.sh xvfb xauth xdotool openbox sqlite3 x11-utils
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
