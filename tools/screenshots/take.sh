#!/usr/bin/env bash
# Screenshots of the menus in every language at phone and landscape sizes, and one
# montage per screen and size to look at them all at once.
#   tools/screenshots/take.sh OUT_FOLDER [SIZE ...]     (default sizes 540x960 720x1280 1280x720)
# Runs the real window (under xvfb-run when there is no display).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$here/../.."
game="$root/build/src/app/bowling"
out="${1:?usage: take.sh OUT_FOLDER [SIZE ...]}"
shift
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(540x960 720x1280 1280x720)
declare -A locales=([ko]=ko_KR [en]=en_US [ja]=ja_JP [zhs]=zh_CN [zht]=zh_TW [de]=de_DE [it]=it_IT [es]=es_ES
                    [fr]=fr_FR [id]=id_ID [pt]=pt_BR [vi]=vi_VN [tr]=tr_TR [th]=th_TH [ru]=ru_RU [hi]=hi_IN)
order=(ko en ja zhs zht de it es fr id pt vi tr th ru hi)
screens=(agree menu slide quit pause choice)
run=()
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1400x1400x24")
mkdir -p "$out"
for size in "${sizes[@]}"; do
  for lang in "${order[@]}"; do
    shots="$out/$size-$lang"
    data="$(mktemp -d)"
    cat >"$data/script.txt" <<SCRIPT
until popup AgreePopup 10
shot $shots-agree.png
tap agree
until screen MainMenuUI 10
wait 0.3
shot $shots-menu.png
tap showSlide
wait 0.4
shot $shots-slide.png
key Escape
wait 0.4
key Escape
until popup QuitPopup 2
shot $shots-quit.png
tap close
tap setOffline
until scene GameScene 10
wait 0.5
key Escape
until popup PausePopup 5
shot $shots-pause.png
tap gotoMain
until popup ChoicePopup 2
shot $shots-choice.png
SCRIPT
    LC_ALL="${locales[$lang]}.UTF-8" LANG="${locales[$lang]}.UTF-8" SDL_AUDIODRIVER=dummy \
      "${run[@]}" "$game" --script "$data/script.txt" --size "$size" --data-dir "$data/profile" >/dev/null 2>&1 ||
      echo "$size $lang: the script failed"
    rm -rf "$data"
  done
  for screen in "${screens[@]}"; do
    files=()
    for lang in "${order[@]}"; do files+=("$out/$size-$lang-$screen.png"); done
    python3 "$here/montage.py" "$out/montage-$size-$screen.png" 8 3 "${files[@]}"
  done
done
echo "pictures in $out (montage-SIZE-SCREEN.png: ko en ja zhs zht de it es fr / id pt vi tr th ru hi)"
