#!/usr/bin/env bash
# bowling-sim versus through bowling-relay on a free loopback port: two players host and
# join and both count the same pins ball by ball; one killed mid-match leaves the other
# to finish against the computer; a rogue client changes nothing; bad input is refused.
set -u
SIM="$1"
RELAY="$2"
ROGUE="$3"
. "$(dirname "$0")/../support/cli_checks.sh"

work="$(mktemp -d)"
relay_pid=""
cleanup() {
  [ -n "$relay_pid" ] && kill "$relay_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

"$RELAY" --port 0 >"$work/relay.log" 2>&1 &
relay_pid=$!
for _ in $(seq 50); do grep -q "listening on port" "$work/relay.log" && break; sleep 0.1; done
port="$(sed -n 's/.*listening on port \([0-9]*\).*/\1/p' "$work/relay.log" | head -1)"
[ -n "$port" ] || { fail "the relay did not start"; finish sim_versus_cli; }
relay="127.0.0.1:$port"

wait_for_log() {  # PATTERN: the relay logged it within 10 s
  for _ in $(seq 100); do grep -q "$1" "$work/relay.log" && return 0; sleep 0.1; done
  return 1
}

# Both sides start a versus match; the host first, so that its room exists. Paced, so
# the match runs for a few seconds however fast the lane simulates: the rogue and the
# kill below need it under way.
start_pair() {  # CODE HOST_DIR JOIN_DIR
  mkdir -p "$2" "$3"
  "$SIM" versus --relay "$relay" --host "$1" --autoplay --seed 11 --stake 100 --pace 100 --data-dir "$2" --json \
    >"$2/out.json" 2>"$2/err.txt" &
  host_pid=$!
  wait_for_log "opened room $1" || fail "room $1 was not opened"
  "$SIM" versus --relay "$relay" --join "$1" --autoplay --seed 29 --stake 100 --pace 100 --data-dir "$3" --json \
    >"$3/out.json" 2>"$3/err.txt" &
  join_pid=$!
}

# ---- A whole match, with a rogue client at the relay meanwhile ----
start_pair PLAYA2 "$work/a" "$work/b"
wait_for_log "started room PLAYA2" || fail "the match did not start"
"$ROGUE" "$relay" PLAYA2 5 || fail "the rogue client's checks"
wait "$host_pid" || fail "host exit status"
wait "$join_pid" || fail "join exit status"
host="$(cat "$work/a/out.json")"
join="$(cat "$work/b/out.json")"
[ "$(json_field "$host" "d['players'][0]['records']")" = "$(json_field "$join" "d['players'][1]['records']")" ] ||
  fail "the joiner's board of the host differs from the host's own"
[ "$(json_field "$host" "d['players'][1]['records']")" = "$(json_field "$join" "d['players'][0]['records']")" ] ||
  fail "the host's board of the joiner differs from the joiner's own"
[ "$(json_field "$host" "d['players'][0]['total']")" = "$(json_field "$join" "d['players'][1]['total']")" ] || fail "totals"
[ "$(json_field "$host" "d['isWin'] + 0")" = "$(json_field "$join" "-d['isWin']")" ] || fail "isWin is not opposite"
for side in "$host" "$join"; do
  [ "$(json_field "$side" "d['ended']")" = "True" ] || fail "the match did not end"
  [ "$(json_field "$side" "d['opponentMissing']")" = "False" ] || fail "an opponent went missing"
  [ "$(json_field "$side" "d['droppedRecords']")" = "0" ] || fail "a record was dropped"
  [ "$(json_field "$side" "d['payout'] == {1: 200, 0: 100, -1: 0}[d['isWin']]")" = "True" ] || fail "payout"
  [ "$(json_field "$side" "d['chipsAfter'] - d['chipsBefore'] == d['payout'] - d['stake']")" = "True" ] ||
    fail "chips changed other than by the stake once"
done
grep -q "closed room PLAYA2" "$work/relay.log" || fail "the room was not closed"
grep -q "refused.*already full" "$work/relay.log" || fail "the full room was not logged"

# ---- One side killed mid-match: the other finishes against the computer ----
start_pair PLAYB2 "$work/c" "$work/d"
wait_for_log "started room PLAYB2" || fail "the second match did not start"
sleep 0.3
kill -KILL "$join_pid"
wait "$join_pid" 2>/dev/null
start=$(date +%s)
wait "$host_pid" || fail "survivor exit status"
survivor="$(cat "$work/c/out.json")"
[ "$(json_field "$survivor" "d['ended']")" = "True" ] || fail "the survivor did not finish"
[ "$(json_field "$survivor" "d['opponentMissing']")" = "True" ] || fail "the computer did not take over"
[ $(( $(date +%s) - start )) -lt 60 ] || fail "the survivor took too long"
grep -q "went silent room PLAYB2" "$work/relay.log" || fail "the silent player was not logged"

# ---- The host throws twice and walks away: the turn timer loses its other balls ----
mkdir -p "$work/e" "$work/f"
"$SIM" versus --relay "$relay" --host PLAYC2 --throws 0.35@0,0.35@0 --seed 5 --data-dir "$work/e" --json \
  >"$work/e/out.json" 2>"$work/e/err.txt" &
host_pid=$!
wait_for_log "opened room PLAYC2" || fail "room PLAYC2 was not opened"
"$SIM" versus --relay "$relay" --join PLAYC2 --autoplay --seed 7 --data-dir "$work/f" --json \
  >"$work/f/out.json" 2>"$work/f/err.txt" &
join_pid=$!
wait "$host_pid" || fail "timed-out host exit status"
wait "$join_pid" || fail "timed-out join exit status"
host="$(cat "$work/e/out.json")"
join="$(cat "$work/f/out.json")"
[ "$(json_field "$host" "d['ended']")" = "True" ] || fail "the timed-out match did not end"
[ "$(json_field "$host" "d['players'][0]['records']")" = "$(json_field "$join" "d['players'][1]['records']")" ] ||
  fail "the skipped balls were counted differently"
[ "$(json_field "$host" "len(d['players'][0]['records']) >= 5")" = "True" ] || fail "too few balls for five frames"
[ "$(json_field "$host" "d['players'][0]['records'][0]['pinCount'] > 0")" = "True" ] || fail "the thrown ball"
[ "$(json_field "$host" "sum(r['pinCount'] for r in d['players'][0]['records'][2:])")" = "0" ] ||
  fail "a ball lost to the timer knocked pins down"
[ "$(json_field "$join" "d['opponentMissing']")" = "False" ] || fail "the walked-away player counted as gone"

# ---- Bad input ----
out="$("$SIM" versus --relay "$relay" --join NXSUCH --json 2>"$work/err.txt")"
status=$?
[ "$status" = "1" ] || fail "an unknown code exits $status"
[ -z "$out" ] || fail "an unknown code printed on stdout"
[ "$(wc -l <"$work/err.txt")" = "1" ] || fail "an unknown code is not one line"
grep -q "no match waits under that code" "$work/err.txt" || fail "the unknown-code line"
# A port nobody listens on: the relay cannot be reached.
"$SIM" versus --relay 127.0.0.1:9 --host NXBDY2 --json >/dev/null 2>"$work/err.txt"
[ "$?" = "1" ] || fail "an unreachable relay"
grep -q "cannot be reached" "$work/err.txt" || fail "the unreachable line"
expect_usage_error "versus --host ABCD23"
expect_usage_error "versus --relay $relay"
expect_usage_error "versus --relay $relay --host ABCD23 --join ABCD23"
expect_usage_error "versus --relay nowhere --host ABCD23"
expect_usage_error "versus --relay $relay --host 'a b'"
expect_usage_error "versus --relay $relay --host ABCD23 --stake 99999999999"
expect_usage_error "versus --relay $relay --host ABCD23 --pace fast"
expect_usage_error "versus --relay $relay --host ABCD23 --pace 100001"
# The relay's own command line.
SIM="$RELAY" expect_usage_error "--port 70000"
SIM="$RELAY" expect_usage_error "--max-rooms 0"
SIM="$RELAY" expect_usage_error "--max-rooms 5000"
SIM="$RELAY" expect_usage_error "--port"
SIM="$RELAY" expect_usage_error "--rooms 4"
"$RELAY" --help | grep -q "usage: bowling-relay" || fail "bowling-relay --help"
"$RELAY" --port "$port" >/dev/null 2>"$work/err.txt"
[ "$?" = "1" ] || fail "a second relay on a taken port"
grep -q "cannot listen on port $port" "$work/err.txt" || fail "the taken port's line"
# A relay logging JSON: every line one object.
"$RELAY" --port 0 --json-log >"$work/json.log" 2>&1 &
json_pid=$!
for _ in $(seq 50); do grep -q '"listening"' "$work/json.log" && break; sleep 0.1; done
json_port="$(python3 -c "import json,sys; print(json.loads(open(sys.argv[1]).readline())['port'])" "$work/json.log")"
"$SIM" versus --relay "127.0.0.1:$json_port" --join NXSUCH --json >/dev/null 2>&1
sleep 0.2
kill "$json_pid"
wait "$json_pid" 2>/dev/null
python3 -c "
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1])]
assert any(l.get('event') == 'refused' and 'no match waits' in l.get('detail', '') for l in lines), lines
" "$work/json.log" || fail "the JSON log"
kill -0 "$relay_pid" || fail "the relay died"
finish sim_versus_cli
