#!/bin/sh
# bowling-sim stage check with bad arguments: exit status 2, one line on stderr and
# nothing on stdout, for each case.
sim="$1"
status=0
for args in "check" "check --stage 0" "check --stage 1001" "check --stage x" "check --all --stage 3" "check --fast" "list"; do
  out=$("$sim" stage $args 2>/tmp/stage_check_usage_$$)
  code=$?
  lines=$(wc -l < /tmp/stage_check_usage_$$)
  if [ "$code" -ne 2 ] || [ -n "$out" ] || [ "$lines" -ne 1 ]; then
    echo "stage $args: exit $code, stdout '$out', $lines stderr lines"
    status=1
  fi
done
rm -f /tmp/stage_check_usage_$$
exit $status
