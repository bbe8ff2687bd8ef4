#!/usr/bin/env bash
# Measures the installed editor against a bare Qt window and against cp, and fails if a limit is missed.
# Needs a quiet machine, and 4 GB in $TMPDIR. Usage: bench/run.sh [--benchmark_filter=start|open|drag|export|switch]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh xvfb xauth
cmake --preset release >&2
cmake --build --preset release --target program kiv-bench >&2

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for design in shipped large; do
    cmake --install build --prefix "$folder/$design" >&2
done

# No window manager and no session bus: their delays would count on both sides, and flatter the ratios.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$folder DBUS_SESSION_BUS_ADDRESS=disabled:
xvfb-run --auto-servernum --server-args='-screen 0 1366x768x24 -noreset' \
    build/bench/kiv-bench "$folder/shipped" "$folder/large" --benchmark_enable_random_interleaving "$@"
