#!/usr/bin/env bash
# Every tool answers --help with its usage on stdout and status 0; bowling-sim does so for
# each command too, naming that command's flags.
set -u
BOWLING="$1"
SIM="$2"
RELAY="$3"
STAGE_TOOL="$4"
ART_SHEET="$5"
. "$(dirname "$0")/../support/cli_checks.sh"

for tool in "$BOWLING" "$SIM" "$RELAY" "$STAGE_TOOL" "$ART_SHEET"; do
  out="$("$tool" --help)" || fail "$(basename "$tool") --help exits non-zero"
  case "$out" in *usage*) ;; *) fail "$(basename "$tool") --help prints no usage" ;; esac
done

out="$("$STAGE_TOOL" --help)"
for word in draft calibrate generate verify --stages --runs --physics --jobs; do
  case "$out" in *"$word"*) ;; *) fail "stage-tool --help does not name $word" ;; esac
done

# bowling-sim: the commands with their flags, and one command's help alone.
out="$("$SIM" --help)"
for word in match profile stage stats --throws --write-behind --stop-after-frames; do
  case "$out" in *"$word"*) ;; *) fail "bowling-sim --help does not name $word" ;; esac
done
out="$("$SIM" stats --help)" || fail "bowling-sim stats --help exits non-zero"
case "$out" in *"--spread"*) ;; *) fail "bowling-sim stats --help does not name --spread" ;; esac

# Off a terminal a long run draws no progress line: stderr stays empty.
errors="$(mktemp)"
"$SIM" stats --throws 3 >/dev/null 2>"$errors" || fail "a short stats run failed"
[ ! -s "$errors" ] || fail "stats wrote to a stderr that is no terminal: $(cat "$errors")"
rm -f "$errors"

finish "tools answer --help"
