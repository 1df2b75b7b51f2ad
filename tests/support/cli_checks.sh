# Shared checks of the command-line tests; source it after setting SIM.
#   fail MESSAGE                      count a failed check
#   json_field JSON EXPRESSION        a value of a JSON text (d is the parsed object)
#   expect_usage_error ARGUMENTS      bad input: status 2, one stderr line, empty stdout
#   finish NAME                       the summary and the exit status
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

json_field() {
  python3 -c "import json,sys; d=json.loads(sys.argv[1]); print($2)" "$1"
}

expect_usage_error() {
  local errors stdout status
  errors="$(mktemp)"
  stdout="$(eval "\"$SIM\" $1" 2>"$errors")"
  status=$?
  [ "$status" = "2" ] || fail "'$1' exit status $status"
  [ -z "$stdout" ] || fail "'$1' printed on stdout"
  [ "$(wc -l <"$errors")" = "1" ] || fail "'$1' stderr is not one line"
  rm -f "$errors"
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
  fi
  echo "$1: all checks passed"
}
