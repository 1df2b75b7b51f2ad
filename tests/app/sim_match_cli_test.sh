#!/usr/bin/env bash
# bowling-sim match: JSON shape, the match results it reports and its bad-input rule
# (one line on stderr, exit status 2, nothing on stdout).
set -u
SIM="$1"
. "$(dirname "$0")/../support/cli_checks.sh"

out="$("$SIM" match --frames 5 --rolls 10,10,10,10,10,10,10 --json)" || fail "perfect game run failed"
[ "$(json_field "$out" "d['players'][0]['total']")" = "150" ] || fail "perfect game total"
[ "$(json_field "$out" "d['players'][0]['perfect']")" = "True" ] || fail "perfect flag"
[ "$(json_field "$out" "d['players'][0]['names'][-1]")" = "PERFECT_GAME" ] || fail "perfect name"
[ "$(json_field "$out" "','.join(d.keys())")" = "mode,defaultMaxFrame,currentMaxFrame,players,isWin,ended,endPopup,simulatedSeconds,wallMs" ] || fail "top-level fields"

out="$("$SIM" match --mode stage --frames 10 --rolls 9,1,10,7,2,10,8,2,6,3,10,10,5,5,10,10,9 --json)" || fail "ten frames"
[ "$(json_field "$out" "d['players'][0]['total']")" = "187" ] || fail "ten-frame total"

out="$("$SIM" match --rolls 1,1 --json)"
[ "$(json_field "$out" "d['ended']")" = "False" ] || fail "rolls running out is not an end"

out="$("$SIM" match --mode multi --start-player 4 --rolls 10,1,1 --json)"
[ "$(json_field "$out" "[p['player'] for p in d['players']]")" = "[1, 4]" ] || fail "versus sides"
[ "$(json_field "$out" "d['players'][1]['records'][0]['pinCount']")" = "10" ] || fail "opponent threw first"

# Leaving after two frames keeps a snapshot; the next run resumes from it.
data="$(mktemp -d)"
out="$("$SIM" match --data-dir "$data" --frames 5 --rolls 10,3,4,5 --stop-after-frames 2 --json)"
[ "$(json_field "$out" "d['ended']")" = "False" ] || fail "stopping is not an end"
[ -f "$data/temp_stage.dat" ] || fail "no snapshot left behind"
out="$("$SIM" match --data-dir "$data" --rolls 10,10,10,10,10 --json)"
[ "$(json_field "$out" "[r['frame'] for r in d['players'][0]['records']]")" = "[0, 1, 1, 2, 3, 4, 4, 4]" ] || fail "resume"
[ "$(json_field "$out" "d['players'][0]['total']")" = "114" ] || fail "resumed total"
# Without --frames a stage match takes its frame count and targets from the stage file.
out="$("$SIM" match --data-dir "$data" --stage 1 --rolls 10,10,10,10,10 --json)"
[ "$(json_field "$out" "d['defaultMaxFrame']")" = "3" ] || fail "stage 1 has three frames"
[ "$(json_field "$out" "d['players'][0]['total']")" = "90" ] || fail "stage 1 perfect game"
out="$("$SIM" match --data-dir "$data" --stage 1 --rolls 1,1,1,1,1,1 --json)"
[ "$(json_field "$out" "d['endPopup']")" = "ContinuePopup" ] || fail "below the first target offers a continue"
[ ! -f "$data/temp_stage.dat" ] || fail "the result keeps the snapshot"
# A script that runs dry leaves no snapshot for the next run.
"$SIM" match --data-dir "$data" --rolls 3,4,5 --json >/dev/null
[ ! -f "$data/temp_stage.dat" ] || fail "a dry script left a snapshot"
rm -rf "$data"

# --write-behind saves on the writer thread and leaves the same files as saving at once.
now="$(mktemp -d)"
behind="$(mktemp -d)"
"$SIM" match --data-dir "$now" --frames 5 --rolls 10,3,4,5 --stop-after-frames 2 --json >/dev/null || fail "saving at once"
"$SIM" match --data-dir "$behind" --frames 5 --rolls 10,3,4,5 --stop-after-frames 2 --write-behind --json >/dev/null ||
  fail "saving behind"
for file in player.dat temp_stage.dat; do
  cmp -s "$now/$file" "$behind/$file" || fail "--write-behind left a different $file"
done
rm -rf "$now" "$behind"
# ... and a failing disk under it is still one line and status 1, the result printed.
data="$(mktemp -d)"
errors="$(mktemp)"
out="$( (ulimit -f 1; trap '' XFSZ; "$SIM" match --data-dir "$data" --frames 5 --rolls 10,3,4 \
         --stop-after-frames 2 --write-behind --json) 2>"$errors")"
status=$?
[ "$status" = "1" ] || fail "a match saving behind on a full disk exits $status"
[ "$(wc -l <"$errors")" = "1" ] || fail "a full disk behind is not one line: $(cat "$errors")"
[ -n "$out" ] || fail "the result of a match saving behind on a full disk was not printed"
[ -z "$(ls "$data" | grep '\.tmp-')" ] || fail "a full disk behind left temporary files: $(ls "$data")"
rm -rf "$data" "$errors"

# A match whose progress cannot reach the disk (a file-size limit of 512 bytes, below
# the profile's size, makes it look full) still prints its result, but exits 1 with one
# line; no half-written file stays.
data="$(mktemp -d)"
errors="$(mktemp)"
out="$( (ulimit -f 1; trap '' XFSZ; "$SIM" match --data-dir "$data" --frames 5 --rolls 10,3,4 \
         --stop-after-frames 2 --json) 2>"$errors")"
status=$?
[ "$status" = "1" ] || fail "a match on a full disk exits $status"
[ "$(wc -l <"$errors")" = "1" ] || fail "a full disk is not one line: $(cat "$errors")"
[ -n "$out" ] || fail "the result of a match on a full disk was not printed"
[ ! -e "$data/player.dat" ] || fail "a full disk wrote a profile"
[ -z "$(ls "$data" | grep '\.tmp-')" ] || fail "a full disk left temporary files: $(ls "$data")"
# An unusable data folder is one line and status 1.
: >"$data/file"
"$SIM" match --data-dir "$data/file" --rolls 10 >/dev/null 2>"$errors"
status=$?
[ "$status" = "1" ] || fail "an unusable data folder exits $status"
[ "$(wc -l <"$errors")" = "1" ] || fail "an unusable data folder is not one line: $(cat "$errors")"
rm -rf "$data" "$errors"

# No command: one line on stderr, status 2; --help is the help on stdout, status 0.
expect_usage_error ""
help="$("$SIM" --help)" || fail "--help exits non-zero"
case "$help" in *"usage: bowling-sim"*) ;; *) fail "--help prints no usage" ;; esac

for bad in "--data-dir ''" "--mode bowling" "--frames 0" "--start-player 2" "--rolls 3,x" "--rolls 6,5" "--rolls 3,m1023" \
           "--unknown" "--stage" "--frames 5 --rolls 10,10,10,10,10,10,10,10" \
           "--mode offline --bonus" "--mode multi --bonus" "--mode pin100 --stage 3"; do
  expect_usage_error "match $bad"
done

finish "sim match command line"
