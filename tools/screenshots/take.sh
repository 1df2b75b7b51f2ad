#!/usr/bin/env bash
# Screenshots of the menus and the versus screens in every language at phone and landscape
# sizes, and one montage per screen and size to look at them all at once.
#   tools/screenshots/take.sh OUT_FOLDER [SIZE ...]     (default sizes 540x960 720x1280 1280x720)
#   JOBS=N tools/screenshots/take.sh ...                 N languages at a time (default 2)
# Runs the real window (under xvfb-run when there is no display). The versus screens are
# a quick match against the computer from the menu: the stake, the start, the players'
# bar and the turn timer in play; its result is a whole match played on the game's own
# clock (--mode multi --screenshot), which takes seconds instead of minutes.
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
screens=(agree menu slide quit pause choice betting multistart versus versusresult)
jobs="${JOBS:-2}"
run=()
[ -n "${DISPLAY:-}" ] || run=(xvfb-run -a -s "-screen 0 1400x1400x24")
mkdir -p "$out"
# One language at one size: the menus' walk, then the versus screens.
shoot() {
    local size="$1" lang="$2"
    local shots="$out/$size-$lang" data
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
tap OnClick
until scene MainScene 10
until screen MainMenuUI 10
tap setMulti
until popup BettingPopup 5
wait 0.4
shot $shots-betting.png
tap setBettingPrice/0
until scene GameScene 10
until popup MultiStartPopup 5
wait 1.2
shot $shots-multistart.png
until popup none 10
wait 9
shot $shots-versus.png
SCRIPT
    LC_ALL="${locales[$lang]}.UTF-8" LANG="${locales[$lang]}.UTF-8" SDL_AUDIODRIVER=dummy \
      "${run[@]}" "$game" --script "$data/script.txt" --size "$size" --data-dir "$data/profile" >/dev/null 2>&1 ||
      echo "$size $lang: the script failed"
    LC_ALL="${locales[$lang]}.UTF-8" LANG="${locales[$lang]}.UTF-8" SDL_AUDIODRIVER=dummy \
      "${run[@]}" "$game" --mode multi --screenshot "$shots-versusresult.png" --after-seconds 400 --size "$size" \
      --data-dir "$data/profile" >/dev/null 2>&1 || echo "$size $lang: the versus result failed"
    rm -rf "$data"
}

for size in "${sizes[@]}"; do
  for lang in "${order[@]}"; do
    shoot "$size" "$lang" &
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  done
  wait
  for screen in "${screens[@]}"; do
    files=()
    for lang in "${order[@]}"; do files+=("$out/$size-$lang-$screen.png"); done
    python3 "$here/montage.py" "$out/montage-$size-$screen.png" 8 3 "${files[@]}"
  done
done
echo "pictures in $out (montage-SIZE-SCREEN.png: ko en ja zhs zht de it es fr / id pt vi tr th ru hi)"
