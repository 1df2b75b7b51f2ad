#!/usr/bin/env bash
# bowling-sim stats and the physics match flags: JSON shape, figures that must hold, and
# the bad-input rule (one line on stderr, exit status 2, nothing on stdout).
set -u
SIM="$1"
. "$(dirname "$0")/../support/cli_checks.sh"

out="$("$SIM" stats --throws 6 --seed 4 --json)" || fail "stats run failed"
[ "$(json_field "$out" "','.join(d.keys())")" = "throws,strikes,strikeRate,meanPinCount,histogram,leaves,leaveMasks,gutters,escapedPins,meanSettleSeconds" ] || fail "stats fields"
[ "$(json_field "$out" "sum(d['histogram'])")" = "6" ] || fail "histogram covers every throw"
[ "$(json_field "$out" "sum(d['leaves'].values())")" = "6" ] || fail "every throw is named"
[ "$(json_field "$out" "sum(d['leaveMasks'].values())")" = "6" ] || fail "every throw's leave is counted"
[ "$(json_field "$out" "all(0 <= int(m) < 1024 for m in d['leaveMasks'])")" = "True" ] || fail "leave masks are ten-pin masks"
[ "$(json_field "$out" "d['escapedPins']")" = "0" ] || fail "a pin left the lane"
again="$("$SIM" stats --throws 6 --seed 4 --json)"
[ "$out" = "$again" ] || fail "stats differ between two runs with one seed"

# The pocket strikes most of the time, never always: the pinsetter sets each rack a
# little differently, and a pocket hit can leave a ringing 10 or a wrapped pin.
out="$("$SIM" stats --throws 20 --start 0.3 --spread 0 --json)"
[ "$(json_field "$out" "d['strikes'] >= 10 and d['strikes'] < 20")" = "True" ] || fail "pocket balls strike"
[ "$(json_field "$out" "d['meanPinCount'] >= 9.0")" = "True" ] || fail "pocket balls leave little"

out="$("$SIM" match --throws 1.2@7,0.28@0 --json)" || fail "scripted throws"
[ "$(json_field "$out" "[r['pinCount'] for r in d['players'][0]['records']]")" = "[0, 10]" ] || fail "gutter then spare"
[ "$(json_field "$out" "d['players'][0]['names']")" = "['GUTTER', 'SPARE']" ] || fail "gutter and spare names"
[ "$(json_field "$out" "d['ended']")" = "False" ] || fail "throws running out is not an end"

out="$("$SIM" match --autoplay --mode multi --frames 1 --json)" || fail "autoplay versus"
[ "$(json_field "$out" "d['ended']")" = "True" ] || fail "autoplay plays to the end"
[ "$(json_field "$out" "[p['player'] for p in d['players']]")" = "[1, 4]" ] || fail "autoplay sides"

for bad in "stats --throws 0" "stats --throws x" "stats --ball 10" "stats --start 2" "stats --seed -1" "stats --bogus" \
           "stats --throws" \
           "stats --angle 5" "stats --start 0.3 --angle 9" "stats --speed 2" "stats --speed x" "match --throws 2@0" "match --throws 0@8" "match --throws 0@0~3" "match --throws ''" \
           "match --autoplay --rolls 3" "match --autoplay --throws 0@0"; do
  expect_usage_error "$bad"
done

finish "sim stats and physics match command lines"
