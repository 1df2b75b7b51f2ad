#!/usr/bin/env bash
# Idle CPU of the windowed game, for one or more builds side by side (an older build
# first, then this one): a core's share used over SECONDS in each state, by pidstat.
#   menu       started without options: the start-up scene and the menus it leads to
#              (a build without menus starts its match there instead)
#   stand-by   `--stage 1`: the match waits for the player's throw, nothing moving
#   paused     after Escape
#   hidden     the window unmapped, as a minimised window is (no window manager here)
# Run under a display with the sound device as CI has it:
#   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1400x24" bench/idle_cpu.sh [-s SECONDS] BOWLING...
# Needs xdotool and pidstat (sysstat), which scripts/setup.sh installs.
set -euo pipefail

seconds=20
if [[ "${1:-}" == "-s" ]]; then seconds="$2"; shift 2; fi
if [[ $# -eq 0 ]]; then
  echo "usage: idle_cpu.sh [-s SECONDS] BOWLING [BOWLING...]" >&2
  exit 2
fi

cpu_over() {  # pid seconds -> average %CPU of the whole process
  pidstat -h -u -p "$1" "$2" 1 | awk '!/^#/ && NF > 7 { value = $8 } END { print value }'
}

printf '%-50s %10s %10s %10s %10s\n' build menu stand-by paused hidden
for build in "$@"; do
  data=$(mktemp -d)
  "$build" --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  sleep 10
  menu=$(cpu_over "$pid" "$seconds")
  kill -TERM "$pid"  # SDL turns it into a quit; a background job ignores SIGINT
  wait "$pid" || true

  "$build" --data-dir "$data" --stage 1 >/dev/null 2>&1 &
  pid=$!
  # The fly-over along the lane at the start of a match takes a few seconds.
  sleep 10
  window=$(xdotool search --pid "$pid" | head -n 1)
  standby=$(cpu_over "$pid" "$seconds")
  xdotool windowfocus "$window" key --window "$window" Escape
  sleep 1
  paused=$(cpu_over "$pid" "$seconds")
  xdotool windowunmap "$window"
  sleep 1
  hidden=$(cpu_over "$pid" "$seconds")
  kill -TERM "$pid"  # SDL turns it into a quit; a background job ignores SIGINT
  wait "$pid" || true
  rm -rf "$data"
  printf '%-50s %9s%% %9s%% %9s%% %9s%%\n' "$build" "$menu" "$standby" "$paused" "$hidden"
done
