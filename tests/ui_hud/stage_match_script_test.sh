#!/usr/bin/env bash
# A stage played from the menu to its result by a UI script, headless and in the window:
# the throws are drags on the ball, the continue is offered and paid by the sponsor video,
# and the failed stage is graded and kept.
set -u
SIM="$1"
GAME="$2"
. "$(dirname "$0")/../support/cli_checks.sh"
script="$(dirname "$0")/fixtures/stage_match.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

out="$("$SIM" ui --script "$script" --data-dir "$work/sim" --json 2>/dev/null)" || fail "the stage fails headless: $(json_field "$out" "[s for s in d['steps'] if not s['ok']]")"
[ "$(json_field "$out" "d['scene']")" = "MainScene" ] || fail "the stage does not end on the menu"
[ -f "$work/sim/player.dat" ] || fail "the profile is not saved"

if [ -n "${DISPLAY:-}" ]; then
  SDL_AUDIODRIVER=dummy "$GAME" --script "$script" --data-dir "$work/window" >"$work/window.log" 2>&1 || fail "the stage fails in the window: $(grep -v ': ok$' "$work/window.log" | head -3)"
else
  echo "no display: the window's stage is left out"
fi
finish "stage match script"
