#!/usr/bin/env bash
# bowling-sim stats and the physics match flags: JSON shape, figures that must hold, and
# the bad-input rule (one line on stderr, exit status 2, nothing on stdout).
set -u
SIM="$1"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
json_field() {  # json_field JSON PYTHON-EXPRESSION
  python3 -c "import json,sys; d=json.loads(sys.argv[1]); print($2)" "$1"
}

out="$("$SIM" stats --throws 6 --seed 4 --json)" || fail "stats run failed"
[ "$(json_field "$out" "','.join(d.keys())")" = "throws,strikes,strikeRate,meanPinCount,histogram,leaves,gutters,escapedPins,meanSettleSeconds" ] || fail "stats fields"
[ "$(json_field "$out" "sum(d['histogram'])")" = "6" ] || fail "histogram covers every throw"
[ "$(json_field "$out" "sum(d['leaves'].values())")" = "6" ] || fail "every throw is named"
[ "$(json_field "$out" "d['escapedPins']")" = "0" ] || fail "a pin left the lane"
again="$("$SIM" stats --throws 6 --seed 4 --json)"
[ "$out" = "$again" ] || fail "stats differ between two runs with one seed"

out="$("$SIM" stats --throws 4 --start 0.35 --spread 0 --json)"
[ "$(json_field "$out" "d['strikes']")" = "4" ] || fail "pocket balls strike"

out="$("$SIM" match --throws 1.2@7,0.35@0 --json)" || fail "scripted throws"
[ "$(json_field "$out" "[r['pinCount'] for r in d['players'][0]['records']]")" = "[0, 10]" ] || fail "gutter then spare"
[ "$(json_field "$out" "d['players'][0]['names']")" = "['GUTTER', 'SPARE']" ] || fail "gutter and spare names"
[ "$(json_field "$out" "d['ended']")" = "False" ] || fail "throws running out is not an end"

out="$("$SIM" match --autoplay --mode multi --frames 1 --json)" || fail "autoplay versus"
[ "$(json_field "$out" "d['ended']")" = "True" ] || fail "autoplay plays to the end"
[ "$(json_field "$out" "[p['player'] for p in d['players']]")" = "[1, 4]" ] || fail "autoplay sides"

for bad in "stats --throws 0" "stats --throws x" "stats --ball 10" "stats --start 2" "stats --seed -1" "stats --bogus" \
           "stats --throws" "match --throws 2@0" "match --throws 0@8" "match --throws 0@0~3" "match --throws ''" \
           "match --autoplay --rolls 3" "match --autoplay --throws 0@0"; do
  # shellcheck disable=SC2086
  stdout="$(eval "\"$SIM\" $bad" 2>/tmp/sim_lane_err_$$)"
  status=$?
  [ "$status" = "2" ] || fail "'$bad' exit status $status"
  [ -z "$stdout" ] || fail "'$bad' printed on stdout"
  [ "$(wc -l </tmp/sim_lane_err_$$)" = "1" ] || fail "'$bad' stderr is not one line"
done
rm -f /tmp/sim_lane_err_$$

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "sim stats and physics match command lines: all checks passed"
