#!/usr/bin/env bash
# Configures and builds one preset of CMakePresets.json (default: dev, into build/), all of it
# or only the targets named after the preset.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-dev}
shift || true
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
