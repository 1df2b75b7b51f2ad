#!/usr/bin/env bash
# The lane's speed, two builds side by side: autoplayed stage, versus and hundred-pin
# matches (simulated seconds per wall second, from bench/autoplay_bench) and first balls
# of `bowling-sim stats` (wall milliseconds a throw). The two builds take turns, round
# by round, so a busy machine slows both alike; each figure is the best of its rounds.
#
#   bench/lane_speed_compare.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [ROUNDS] [THROWS]
#
# A build dir needs bench/autoplay_bench and src/app/bowling-sim built. Either dir may be
# the same build twice, to see how steady the machine is.
set -u

usage() {
  echo "usage: $0 BEFORE_BUILD_DIR AFTER_BUILD_DIR [ROUNDS (1-20, default 3)] [THROWS (10-1000, default 100)]" >&2
  exit 2
}
[ $# -ge 2 ] && [ $# -le 4 ] || usage
before="$1"
after="$2"
rounds="${3:-3}"
throws="${4:-100}"
[[ "$rounds" =~ ^[0-9]+$ ]] && [ "$rounds" -ge 1 ] && [ "$rounds" -le 20 ] || usage
[[ "$throws" =~ ^[0-9]+$ ]] && [ "$throws" -ge 10 ] && [ "$throws" -le 1000 ] || usage
for dir in "$before" "$after"; do
  for tool in bench/autoplay_bench src/app/bowling-sim; do
    [ -x "$dir/$tool" ] || { echo "$dir/$tool is missing: build it first" >&2; exit 2; }
  done
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One round of one build: "NAME VALUE" lines into FILE.
measure() {  # BUILD_DIR FILE
  local dir="$1" file="$2"
  "$dir/bench/autoplay_bench" --benchmark_format=csv --benchmark_min_time=0.5 2>/dev/null |
    python3 -c '
import csv, sys
rows = [r for r in csv.reader(sys.stdin) if r]
head = rows[0]
for r in rows[1:]:
    d = dict(zip(head, r))
    name = d["name"].replace("BM_Autoplay", "").replace("FiveFrames", "")
    print(name, d["simSecondsPerWallSecond"])
' >>"$file"
  local start end
  start=$(date +%s%N)
  "$dir/src/app/bowling-sim" stats --throws "$throws" --seed 3 >/dev/null 2>&1
  end=$(date +%s%N)
  python3 -c "print('StatsMsPerThrow', ($end - $start) / 1e6 / $throws)" >>"$file"
}

for ((i = 1; i <= rounds; ++i)); do
  measure "$before" "$work/before"
  measure "$after" "$work/after"
done

python3 - "$work/before" "$work/after" <<'EOF'
import sys
def best(path):
    out = {}
    for line in open(path):
        name, value = line.split()
        value = float(value)
        # Speeds: the highest round; milliseconds a throw: the lowest.
        keep = min if name.endswith("PerThrow") else max
        out[name] = keep(out.get(name, value), value)
    return out
before, after = best(sys.argv[1]), best(sys.argv[2])
goals = {"Stage": ">= 1000", "Versus": ">= 1000", "HundredPins": ">= 100", "StatsMsPerThrow": "<= 25"}
print(f"{'':18}{'before':>10}{'after':>10}{'ratio':>8}   goal")
for name in ["Stage", "Versus", "HundredPins", "StatsMsPerThrow"]:
    b, a = before.get(name, 0.0), after.get(name, 0.0)
    ratio = (b / a if name.endswith("PerThrow") else a / b) if a and b else 0.0
    unit = "ms/throw" if name.endswith("PerThrow") else "x real time"
    print(f"{name:18}{b:10.1f}{a:10.1f}{ratio:7.2f}x   {goals[name]} ({unit})")
EOF
