#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export SDL_AUDIODRIVER=dummy
jobs="$(nproc)"
if command -v xvfb-run >/dev/null 2>&1; then
  # Screenshot tests need a display; everything else ignores it.
  xvfb-run -a -s "-screen 0 1280x1400x24" ctest --test-dir build --output-on-failure -j "$jobs"
else
  ctest --test-dir build --output-on-failure -j "$jobs"
fi
