#!/usr/bin/env bash
# Spare practice played from the menu by a UI script, headless and in the window: one ball
# at the chosen leave is counted once in the practice file, the profile keeps its chips
# and statistics, and the player ends on the menu.
set -u
SIM="$1"
GAME="$2"
. "$(dirname "$0")/../support/cli_checks.sh"
script="$(dirname "$0")/fixtures/practice.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The one attempt at the Toad Eyes, and nothing else, in a data folder's practice file.
check_one_attempt() {
  local folder="$1" where="$2" counted
  counted="$(python3 -c "
import json, sys
d = json.load(open(sys.argv[1]))
print(';'.join('%s:%d' % ('-'.join(map(str, l['pins'])), l['made'] + l['missed']) for l in d['leaves']))" "$folder/practice.json" 2>&1)"
  [ "$counted" = "4-6:1" ] || fail "$where: the practice file does not hold one attempt at pins 4 and 6: $counted"
}

out="$("$SIM" ui --script "$script" --data-dir "$work/sim" --json 2>/dev/null)" || fail "the practice fails headless: $(json_field "$out" "[s for s in d['steps'] if not s['ok']]")"
[ "$(json_field "$out" "d['scene']")" = "MainScene" ] || fail "the practice does not end on the menu"
check_one_attempt "$work/sim" headless
profile="$("$SIM" profile show --data-dir "$work/sim" --json 2>/dev/null)"
[ "$(json_field "$profile" "d['profile']['gold']")" = "5000" ] || fail "practice changed the chips: $profile"
[ "$(json_field "$profile" "d['profile']['stage_strike'] + d['profile']['stage_spare'] + d['profile']['multi_spare']")" = "0" ] || fail "practice changed the statistics"
[ ! -e "$work/sim/temp_stage.dat" ] && [ ! -e "$work/sim/temp_offline.dat" ] || fail "practice wrote a resume snapshot"

own_display=""
if command -v xvfb-run >/dev/null 2>&1; then own_display="xvfb-run -a -s -screen\ 0\ 1280x1400x24"; fi
if [ -n "$own_display" ] || [ -n "${DISPLAY:-}" ]; then
  SDL_AUDIODRIVER=dummy eval "$own_display" '"$GAME"' --script '"$script"' --data-dir '"$work/window"' >"$work/window.log" 2>&1 || fail "the practice fails in the window: $(grep -v ': ok$' "$work/window.log" | head -3)"
  check_one_attempt "$work/window" "in the window"
else
  echo "no display: the window's practice is left out"
fi
finish "practice script"
