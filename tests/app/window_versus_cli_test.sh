#!/usr/bin/env bash
# Two game windows play one versus match through bowling-relay on a free loopback port,
# as two friends would: one hosts from the side menu under a known code, the other first
# types a wrong code (told "Connection failed."), mends it on the keypad and joins; the
# computer's aim throws for both (--autoplay) and both reach the versus result panel.
# Each side books the opposite outcome and keeps its chips (a friend match has no stake).
# Pictures of every step are left in $BOWLING_VERSUS_SHOTS when it is set.
set -u
GAME="$1"
RELAY="$2"
. "$(dirname "$0")/../support/cli_checks.sh"

work="$(mktemp -d)"
shots="${BOWLING_VERSUS_SHOTS:-$work}"
mkdir -p "$shots"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

"$RELAY" --port 0 >"$work/relay.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q "listening on port" "$work/relay.log" && break; sleep 0.1; done
port="$(sed -n 's/.*listening on port \([0-9]*\).*/\1/p' "$work/relay.log" | head -1)"
[ -n "$port" ] || { fail "the relay did not start"; finish window_versus_cli; }

# The match of two autoplaying windows lasts about four minutes of real time.
cat >"$work/host.txt" <<SCRIPT
until popup AgreePopup 20
tap agree
until screen MainMenuUI 20
until popup AttendancePopup 5
tap close
tap showSlide
wait 0.6
tap showInvite
until popup InvitationCodePopup 20
wait 0.5
shot $shots/host_code.png
until scene GameScene 120
until popup MultiStartPopup 20
wait 1.2
shot $shots/host_start.png
until popup none 30
wait 6
shot $shots/host_play.png
until popup GameOverPopup 900
wait 1.5
shot $shots/host_result.png
SCRIPT

keys() { for key in $(echo "$1" | fold -w1); do echo "tap typeCode/$key"; done; }
{
  echo "until popup AgreePopup 20"
  echo "tap agree"
  echo "until screen MainMenuUI 20"
  echo "until popup AttendancePopup 5"
  echo "tap close"
  echo "tap showSlide"
  echo "wait 0.6"
  echo "tap showInvitation"
  echo "until popup InvitationCodePopup 20"
  keys WRNG2345
  echo "tap joinMatch"
  echo "wait 3"
  echo "expect popup InvitationCodePopup"
  echo "shot $shots/join_wrong_code.png"
  for _ in $(seq 8); do echo "tap deleteCode"; done
  keys PLAYVS23
  echo "shot $shots/join_code.png"
  echo "tap joinMatch"
  echo "until scene GameScene 60"
  echo "until popup MultiStartPopup 20"
  echo "wait 1.2"
  echo "shot $shots/join_start.png"
  echo "until popup none 30"
  echo "wait 6"
  echo "shot $shots/join_play.png"
  echo "until popup GameOverPopup 900"
  echo "wait 1.5"
  echo "shot $shots/join_result.png"
} >"$work/join.txt"

run_window() {  # NAME ARGUMENTS...
  local name="$1"
  shift
  xvfb-run -a "$GAME" --relay "127.0.0.1:$port" --autoplay --data-dir "$work/$name" "$@" >"$work/$name.log" 2>&1
}
run_window host --invite-code PLAYVS23 --seed 3 --script "$work/host.txt" &
host_pid=$!
pids+=($host_pid)
for _ in $(seq 300); do grep -q "opened room PLAYVS23" "$work/relay.log" && break; sleep 0.1; done
grep -q "opened room PLAYVS23" "$work/relay.log" || fail "the host's room was not opened"
run_window join --seed 7 --size 720x1280 --script "$work/join.txt" &
join_pid=$!
pids+=($join_pid)
wait "$host_pid" || { fail "the host's script failed"; tail -25 "$work/host.log"; }
wait "$join_pid" || { fail "the joiner's script failed"; tail -25 "$work/join.log"; }

grep -q "started room PLAYVS23" "$work/relay.log" || fail "the relay never started the match"
# The outcome each side booked, from its profile (int32 length, JSON, int64 sum).
record() {
  python3 - "$work/$1/player.dat" <<'PY'
import json, struct, sys
data = open(sys.argv[1], "rb").read()
size = struct.unpack("<i", data[:4])[0]
profile = json.loads(data[4:4 + size])
print(profile["win"], profile["lose"], profile["draw"], profile["gold"])
PY
}
read -r hw hl hd hg <<<"$(record host)"
read -r jw jl jd jg <<<"$(record join)"
[ "$((hw + hl + hd))" = "1" ] || fail "the host booked $hw wins, $hl losses, $hd draws"
[ "$hw $hl $hd" = "$jl $jw $jd" ] || fail "the outcomes do not mirror: host $hw/$hl/$hd, joiner $jw/$jl/$jd"
[ "$hg" = "5000" ] && [ "$jg" = "5000" ] || fail "a friend match changed the chips ($hg, $jg)"
finish window_versus_cli
