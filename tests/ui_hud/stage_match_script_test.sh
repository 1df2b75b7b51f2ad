#!/usr/bin/env bash
# A stage played from the menu to its result by a UI script, headless and in the window:
# the throws are drags on the ball, the continue is offered and paid by the sponsor video,
# and the failed stage is graded and kept; the same stage thrown by `throw` lines to its
# game over; every mode played by the computer to its result.
set -u
SIM="$1"
GAME="$2"
. "$(dirname "$0")/../support/cli_checks.sh"
script="$(dirname "$0")/fixtures/stage_match.txt"
throws="$(dirname "$0")/fixtures/stage_throws.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

out="$("$SIM" ui --script "$script" --data-dir "$work/sim" --json 2>/dev/null)" || fail "the stage fails headless: $(json_field "$out" "[s for s in d['steps'] if not s['ok']]")"
[ "$(json_field "$out" "d['scene']")" = "MainScene" ] || fail "the stage does not end on the menu"
[ -f "$work/sim/player.dat" ] || fail "the profile is not saved"

out="$("$SIM" ui --script "$throws" --data-dir "$work/throws" --json 2>/dev/null)" || fail "the thrown stage fails headless: $(json_field "$out" "[s for s in d['steps'] if not s['ok']]")"
[ "$(json_field "$out" "d['popups']")" = "['GameOverPopup']" ] || fail "the thrown stage does not end on its game over"
printf 'throw 2@0\n' >"$work/bad_throw.txt"
expect_usage_error "ui --script '$work/bad_throw.txt'"

# Every mode with the computer throwing, and a bonus stage started from the command line.
out="$("$SIM" ui --script "$(dirname "$0")/fixtures/autoplay_modes.txt" --data-dir "$work/auto" --json 2>/dev/null)" || fail "autoplay through the modes: $(json_field "$out" "[s for s in d['steps'] if not s['ok']]")"
out="$("$SIM" ui --script "$(dirname "$0")/fixtures/bonus_stage.txt" --mode stage --stage 6 --bonus --data-dir "$work/bonus" --json 2>/dev/null)" || fail "the bonus stage: $(json_field "$out" "[s for s in d['steps'] if not s['ok']]")"
printf 'autoplay sometimes\n' >"$work/bad.txt"
expect_usage_error "ui --script '$work/bad.txt'"

# The window gets a display of its own where one can be made: other windows opening on a
# shared display take the focus, and a match that loses the focus pauses, as it should.
own_display=""
if command -v xvfb-run >/dev/null 2>&1; then own_display="xvfb-run -a -s -screen\ 0\ 1280x1400x24"; fi
if [ -n "$own_display" ] || [ -n "${DISPLAY:-}" ]; then
  SDL_AUDIODRIVER=dummy eval "$own_display" '"$GAME"' --script '"$script"' --data-dir '"$work/window"' >"$work/window.log" 2>&1 || fail "the stage fails in the window: $(grep -v ': ok$' "$work/window.log" | head -3)"
  SDL_AUDIODRIVER=dummy eval "$own_display" '"$GAME"' --script '"$throws"' --data-dir '"$work/window_throws"' >"$work/window_throws.log" 2>&1 || fail "the thrown stage fails in the window: $(grep -v ': ok$' "$work/window_throws.log" | head -3)"
else
  echo "no display: the window's stage is left out"
fi
finish "stage match script"
