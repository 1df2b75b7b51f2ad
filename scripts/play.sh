#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
if [ -x build/src/app/bowling ]; then
  exec build/src/app/bowling "$@"
fi
# Without a window build, play a scripted match headless and print its score board.
exec build/src/app/bowling-sim match --mode offline \
  --rolls 9,1,10,7,2,10,8,2,6,3,10,10,5,5,9,10,10,9 "$@"
