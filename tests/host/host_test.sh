#!/usr/bin/env bash
# The command-line host: exit statuses, messages and byte-exact output.
#   host_test.sh HOST SOURCE [RUNNER...]   (RUNNER: wine for a Windows host)
set -u
host_program="$1"
src="$2"
shift 2
runner=("$@")
run_host() { "${runner[@]}" "$host_program" "$@"; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
check() {  # description, expected, actual
  if [ "$2" != "$3" ]; then
    echo "FAILED: $1: expected [$2], got [$3]"
    fail=1
  fi
}

printf 'hello' > "$tmp/plain.txt"
run_host "$tmp/plain.txt" > "$tmp/out" 2> "$tmp/err"; status=$?
check "refused input exits 1" 1 "$status"
check "refusal message in UTF-8" "quarnxml: -1: Это не XML и не Quarn" "$(cat "$tmp/err")"
check "nothing on standard output" "" "$(cat "$tmp/out")"

printf 'hello' | run_host > /dev/null 2> "$tmp/err"; status=$?
check "standard input is read" 1 "$status"

run_host "$tmp/missing.txt" > /dev/null 2> "$tmp/err"; status=$?
check "missing input file exits 2" 2 "$status"
grep -q "cannot open" "$tmp/err" || { echo "FAILED: missing file message"; fail=1; }

run_host --bogus > /dev/null 2>&1; status=$?
check "unknown option is a usage error" 64 "$status"
run_host -o > /dev/null 2>&1; status=$?
check "option without value is a usage error" 64 "$status"
run_host a b > /dev/null 2>&1; status=$?
check "two inputs are a usage error" 64 "$status"

run_host --help > "$tmp/out"; status=$?
check "help exits 0" 0 "$status"
grep -q "usage: quarnxml" "$tmp/out" || { echo "FAILED: help text"; fail=1; }
run_host --version > "$tmp/out"; status=$?
check "version exits 0" 0 "$status"

# A shipped example converts and the output file holds the result.
if [ -f "$src/examples/f0409024.txt" ]; then
  run_host -o "$tmp/ex.xml" "$src/examples/f0409024.txt" 2> "$tmp/err"; status=$?
  check "example converts" 0 "$status"
  head -c 5 "$tmp/ex.xml" | grep -q '<?xml' || { echo "FAILED: example output is XML"; fail=1; }
fi

exit $fail
