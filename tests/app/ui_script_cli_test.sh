#!/usr/bin/env bash
# UI scripts from the command line: a new player's walk through the menus and every mode,
# headless and in the real window, the JSON result, and bad scripts and arguments.
set -u
SIM="$1"
GAME="$2"
. "$(dirname "$0")/../support/cli_checks.sh"
walk="$(dirname "$0")/fixtures/ui_walk.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

out="$("$SIM" ui --script "$walk" --data-dir "$work/sim" --json 2>/dev/null)" || fail "the walk fails headless: $out"
[ "$(json_field "$out" "d['ok']")" = "True" ] || fail "walk not ok"
[ "$(json_field "$out" "','.join(d.keys())")" = "ok,steps,scene,screens,popups" ] || fail "result fields"
[ "$(json_field "$out" "d['scene']")" = "MainScene" ] || fail "the walk ends on the menu"
[ "$(json_field "$out" "set(','.join(s.keys()) for s in d['steps'])")" = "{'line,command,ok'}" ] || fail "step fields"
[ -f "$work/sim/terms_agreed" ] || fail "the agreement is not remembered"

# A second run skips the terms; a failed step stops the run with exit 1 and names it.
printf 'until screen MainMenuUI 10\ntap setShop\ntap setStage\n' >"$work/fails.txt"
out="$("$SIM" ui --script "$work/fails.txt" --data-dir "$work/sim" --json 2>/dev/null)"
[ $? = 1 ] || fail "a failed step is not exit 1"
[ "$(json_field "$out" "len(d['steps'])")" = "2" ] || fail "the run goes on after a failed step"
[ "$(json_field "$out" "d['steps'][1]['error']")" = "no visible, enabled element 'setShop'" ] || fail "failed step error"
[ "$(json_field "$out" "d['screens']")" = "['MainMenuUI']" ] || fail "screens stack"

# Straight into a match with the window's flags.
printf 'expect scene BonusScene\n' >"$work/match.txt"
"$SIM" ui --script "$work/match.txt" --mode pin100 --data-dir "$work/sim" >/dev/null 2>&1 || fail "--mode pin100 does not start in the match"

out="$("$SIM" ui layout --size 1080x2400 --json)" || fail "layout"
[ "$(json_field "$out" "d")" = "{'referenceResolution': [720.0, 1280.0], 'scaledResolution': [720.0, 1600.0], 'shiftValue': [0.0, 0.0]}" ] || fail "layout figures: $out"

# Bad scripts: one line naming the line, exit 2.
printf 'tap setStage\njump\n' >"$work/unknown.txt"
printf 'wait soon\n' >"$work/number.txt"
expect_usage_error "ui --script '$work/unknown.txt'"
expect_usage_error "ui --script '$work/number.txt'"
expect_usage_error "ui --script '$work/missing.txt'"
expect_usage_error "ui"
expect_usage_error "ui --script '$walk' --size 10x10"
expect_usage_error "ui --script '$walk' --data-dir ''"
expect_usage_error "ui --script '$walk' --mode bowling"
errors="$("$SIM" ui --script "$work/unknown.txt" 2>&1 >/dev/null)"
[ "$errors" = "bowling-sim: $work/unknown.txt: line 2: unknown command 'jump'" ] || fail "bad script message: $errors"

# The same walk in the real window, where the display allows one.
if [ -n "${DISPLAY:-}" ]; then
  SDL_AUDIODRIVER=dummy "$GAME" --script "$walk" --data-dir "$work/window" >"$work/window.log" 2>&1 || fail "the walk fails in the window: $(grep -v ': ok$' "$work/window.log" | head -3)"
  printf 'shot %s\n' "$work/menu.png" >"$work/shot.txt"
  SDL_AUDIODRIVER=dummy "$GAME" --script "$work/shot.txt" --size 540x960 --data-dir "$work/window" >/dev/null 2>&1 || fail "shot"
  [ -s "$work/menu.png" ] || fail "no picture written"
  "$GAME" --script "$work/unknown.txt" >/dev/null 2>&1
  [ $? = 2 ] || fail "a bad script is not exit 2 in the window"
else
  echo "no display: the window's walk is left out"
fi
finish "ui scripts"
