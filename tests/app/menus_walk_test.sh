#!/usr/bin/env bash
# The menus around the match as a player walks them, headless and in the window: the ball
# bought and equipped is in the profile file with its price taken once, the chosen language
# is kept for the next run, the test store credits every product after its confirmation
# and the plain desktop store credits nothing; the main menu's special packs likewise; the
# smoothing switch is kept in the window's settings file.
set -u
SIM="$1"
GAME="$2"
. "$(dirname "$0")/../support/cli_checks.sh"
walk="$(dirname "$0")/fixtures/menus_walk.txt"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

profile_field() { json_field "$("$SIM" profile show --data-dir "$1" --json)" "d['profile']['$2']"; }

check_walk() {
  local dir="$1" where="$2"
  [ "$(profile_field "$dir" owned_ball)" = "1|0|0|1|0|0|0|0|0|0" ] || fail "$where: ball 3 is not owned"
  [ "$(profile_field "$dir" equip_ball)" = "3" ] || fail "$where: ball 3 is not equipped"
  [ "$(profile_field "$dir" gold)" = "90000" ] || fail "$where: chips are $(profile_field "$dir" gold), not 100000 - 10000"
  [ "$(cat "$dir/language.txt" 2>/dev/null)" = "th" ] || fail "$where: the language is not kept"
}

"$SIM" profile set gold 100000 --data-dir "$work/sim" >/dev/null || fail "profile set"
out="$("$SIM" ui --script "$walk" --data-dir "$work/sim" --json 2>/dev/null)" || fail "the walk fails headless: $out"
check_walk "$work/sim" headless

# A new run starts in the chosen language: the menu's stage button reads in Thai.
printf 'until screen MainMenuUI 10\n' >"$work/again.txt"
"$SIM" ui --script "$work/again.txt" --data-dir "$work/sim" >/dev/null 2>&1 || fail "second run"
[ "$(cat "$work/sim/language.txt")" = "th" ] || fail "the language changed on the second run"

# Every product of the test store, bought after its confirmation (and one cancelled first).
store="$work/store.txt"
printf 'until popup AgreePopup 10\ntap agree\nuntil popup AttendancePopup 5\ntap close\ntap showShop\nuntil popup ShopPopup 5\n' >"$store"
printf 'tap OnClick/dia0\nuntil popup StorePopup 2\ntap close\nuntil popup ShopPopup 2\n' >>"$store"
for key in dia0 dia1 dia2 dia3 dia4 dia5 pack6 pack7 pack8; do
  printf 'tap OnClick/%s\nuntil popup StorePopup 2\ntap confirmPurchase\nuntil popup ShopPopup 2\n' "$key" >>"$store"
done
"$SIM" ui --script "$store" --test-store --data-dir "$work/test-store" >/dev/null 2>&1 || fail "the test store walk fails"
# 1 from the daily reward, 15+26+55+173+300+625+20+100 from the products.
[ "$(profile_field "$work/test-store" diamond)" = "1315" ] || fail "test store diamonds: $(profile_field "$work/test-store" diamond)"
[ "$(profile_field "$work/test-store" gold)" = "245000" ] || fail "test store chips: $(profile_field "$work/test-store" gold)"
[ "$(profile_field "$work/test-store" item_sizeup)" = "14" ] || fail "test store size-up items"
[ "$(profile_field "$work/test-store" item_twinball)" = "17" ] || fail "test store twin-ball items"

# Without the test store a purchase only says there is no store.
plain="$work/plain.txt"
printf 'until popup AgreePopup 10\ntap agree\nuntil popup AttendancePopup 5\ntap close\ntap showShop\nuntil popup ShopPopup 5\ntap OnClick/pack7\nuntil popup StorePopup 2\ntap ok\nuntil popup ShopPopup 2\n' >"$plain"
"$SIM" ui --script "$plain" --data-dir "$work/plain" >/dev/null 2>&1 || fail "the plain store walk fails"
[ "$(profile_field "$work/plain" diamond)" = "1" ] || fail "the plain store credited diamonds"
[ "$(profile_field "$work/plain" gold)" = "5000" ] || fail "the plain store credited chips"

# The main menu's special packs: each credits its pack once after the test store's
# confirmation; the plain desktop store only says it cannot sell.
packs() {
  local script="$1" answer="$2"
  printf 'until popup AgreePopup 10\ntap agree\nuntil popup AttendancePopup 5\ntap close\nexpect popup none\n' >"$script"
  for n in 1 2 3; do
    printf 'tap purchaseSpecial%s\nuntil popup StorePopup 2\ntap %s\nuntil popup none 2\n' "$n" "$answer" >>"$script"
  done
}
packs "$work/packs.txt" confirmPurchase
"$SIM" ui --script "$work/packs.txt" --test-store --data-dir "$work/packs" >/dev/null 2>&1 || fail "the special packs walk fails"
# 1 from the daily reward, 20 + 100 from the packs; 5000 to start, 40000 + 200000 from them.
[ "$(profile_field "$work/packs" diamond)" = "121" ] || fail "special packs diamonds: $(profile_field "$work/packs" diamond)"
[ "$(profile_field "$work/packs" gold)" = "245000" ] || fail "special packs chips: $(profile_field "$work/packs" gold)"
[ "$(profile_field "$work/packs" item_sizeup)" = "14" ] || fail "special packs size-up items"
[ "$(profile_field "$work/packs" item_ghostball)" = "17" ] || fail "special packs ghost-ball items"
packs "$work/packs-plain.txt" ok
"$SIM" ui --script "$work/packs-plain.txt" --data-dir "$work/packs-plain" >/dev/null 2>&1 || fail "the plain special packs walk fails"
[ "$(profile_field "$work/packs-plain" diamond)" = "1" ] || fail "the plain store credited a pack's diamonds"
[ "$(profile_field "$work/packs-plain" gold)" = "5000" ] || fail "the plain store credited a pack's chips"

# The same walk in the real window, where the display allows one.
if [ -n "${DISPLAY:-}" ]; then
  "$SIM" profile set gold 100000 --data-dir "$work/window" >/dev/null || fail "profile set (window)"
  SDL_AUDIODRIVER=dummy "$GAME" --script "$walk" --data-dir "$work/window" >"$work/window.log" 2>&1 || fail "the walk fails in the window: $(grep -v ': ok$' "$work/window.log" | head -3)"
  check_walk "$work/window" window
  # The smoothing switch of the settings is kept in the window's settings file.
  printf 'until popup AgreePopup 10\ntap agree\nuntil popup AttendancePopup 5\ntap close\ntap showSetting\nuntil popup SettingPopup 5\ntap setAntiAliasing\ntap close\n' >"$work/smooth.txt"
  SDL_AUDIODRIVER=dummy "$GAME" --script "$work/smooth.txt" --data-dir "$work/smooth" >/dev/null 2>&1 || fail "the smoothing switch walk fails"
  [ "$(json_field "$(cat "$work/smooth/desktop_settings.json")" "d['picture']['antiAliasing']")" = "False" ] ||
    fail "the smoothing switch is not kept: $(cat "$work/smooth/desktop_settings.json")"
else
  echo "no display: the window's walk is left out"
fi
finish "menus walk"
