#!/usr/bin/env bash
# The menus with the keyboard alone, headless and in the real window: the arrows move
# the focus, Return taps the focused button (the first Return or arrow only shows where
# the focus is), Escape is back; the window's F11 goes fullscreen and is remembered.
set -u
SIM="$1"
GAME="$2"
. "$(dirname "$0")/../support/cli_checks.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/keys.txt" <<'SCRIPT'
until popup AgreePopup 10
wait 0.5
key Down            # the focus shows on the first button, "Agree"
key Return          # and taps it
until screen MainMenuUI 10
expect popup none
wait 0.5
key Down            # the back arrow at the top left
key Down            # Stages
key Down            # 1 vs 1
key Up              # Stages again
key Return
until scene GameScene 10
SCRIPT
out="$("$SIM" ui --script "$work/keys.txt" --data-dir "$work/sim" --json 2>/dev/null)" || fail "the keyboard walk fails headless: $out"
[ "$(json_field "$out" "d['ok']")" = "True" ] || fail "keyboard walk not ok"

# In the window: the same start, then F11 switches to desktop fullscreen, and the
# settings file says so after the game has closed.
if [ -n "${DISPLAY:-}" ]; then
  cat >"$work/window.txt" <<'SCRIPT'
until popup AgreePopup 10
wait 0.5
key Down
key Return
until screen MainMenuUI 10
key F11
wait 0.5
SCRIPT
  "$GAME" --script "$work/window.txt" --data-dir "$work/window" >"$work/window.out" 2>&1 || fail "window walk: $(cat "$work/window.out")"
  settings="$work/window/desktop_settings.json"
  [ -f "$settings" ] || fail "no desktop settings file"
  [ "$(json_field "$(cat "$settings")" "d['window']['fullscreen']")" = "True" ] || fail "fullscreen not remembered: $(cat "$settings")"
  # The next start opens fullscreen; --windowed for one run leaves the file's choice be
  # until the window itself changes.
  printf 'until screen MainMenuUI 10\n' >"$work/again.txt"
  "$GAME" --script "$work/again.txt" --data-dir "$work/window" >"$work/again.out" 2>&1 || fail "second start: $(cat "$work/again.out")"
  [ "$(json_field "$(cat "$settings")" "d['window']['fullscreen']")" = "True" ] || fail "fullscreen lost on the next start"
fi

version="$("$GAME" --version)" || fail "--version fails"
case "$version" in
  "bowling "[0-9]*) ;;
  *) fail "--version prints '$version'" ;;
esac
echo "keyboard menu checks passed"
