#!/usr/bin/env bash
# The install step: the program, its data, the launcher entry and the icon land under the
# prefix, and the installed program runs from there on its installed data.
set -u
BUILD="$1"
. "$(dirname "$0")/../support/cli_checks.sh"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$BUILD" --prefix "$prefix" >/dev/null || fail "cmake --install fails"
for f in bin/bowling share/applications/bowling.desktop share/icons/hicolor/256x256/apps/bowling.png \
         share/bowling/assets/GameData share/bowling/assets/Localization; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
grep -q '^Exec=bowling$' "$prefix/share/applications/bowling.desktop" || fail "the launcher does not start bowling"
grep -q '^Icon=bowling$' "$prefix/share/applications/bowling.desktop" || fail "the launcher names no icon"
[ "$(head -c 8 "$prefix/share/icons/hicolor/256x256/apps/bowling.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the icon is no PNG"
"$prefix/bin/bowling" --version | grep -q '^bowling [0-9]' || fail "the installed program does not say its version"
if [ -n "${DISPLAY:-}" ]; then
  BOWLING_ASSETS= "$prefix/bin/bowling" --screenshot "$prefix/shot.png" --after-seconds 0.5 --data-dir "$prefix/data" \
    >/dev/null 2>"$prefix/err.txt" || fail "the installed game does not start: $(cat "$prefix/err.txt")"
  ! grep -q "can not load\|cannot read" "$prefix/err.txt" || fail "the installed game misses data: $(cat "$prefix/err.txt")"
fi
echo "install checks passed"
