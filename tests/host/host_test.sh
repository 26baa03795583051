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

# A folder is no report: status 2 with the reason, and no result.
mkdir "$tmp/folder"
run_host -o "$tmp/folder.out" "$tmp/folder" > "$tmp/out" 2> "$tmp/err"; status=$?
check "a folder as input exits 2" 2 "$status"
grep -q "^quarnxml: cannot \(open\|read\) .*folder: " "$tmp/err" || { echo "FAILED: folder message: $(cat "$tmp/err")"; fail=1; }
check "no result for a folder" "" "$(cat "$tmp/out")"
[ ! -e "$tmp/folder.out" ] || { echo "FAILED: an output file for a folder"; fail=1; }

# A read that fails 40 bytes before the end, from a file, from standard input
# redirected from it and from a pipe: status 2 with the reason, no result (the
# preloaded read works only for a native host).
example=$src/examples/f0409024.txt
if [ -n "${QUARNXML_READ_SHIM:-}" ] && [ ${#runner[@]} -eq 0 ] && [ -f "$example" ]; then
  size=$(wc -c < "$example")
  failing() {  # the byte count after which read fails, the host's arguments
    local at=$1
    shift
    # A sanitizer runtime need not come first when the shim is preloaded.
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 LD_PRELOAD=$QUARNXML_READ_SHIM \
      QUARNXML_READ_FAILS_AT=$at "$host_program" "$@"
  }
  failing $((size + 1)) -o "$tmp/whole.xml" "$example" 2> "$tmp/err"; status=$?
  check "a read that does not fail converts" "0 " "$status $(cat "$tmp/err")"
  failing $((size - 40)) -o "$tmp/cut.xml" "$example" > "$tmp/out" 2> "$tmp/err"; status=$?
  check "a failed read of a file exits 2" 2 "$status"
  check "the reason for the file" "quarnxml: cannot read $example: Input/output error" "$(cat "$tmp/err")"
  [ ! -e "$tmp/cut.xml" ] || { echo "FAILED: an output file after a failed read"; fail=1; }
  failing $((size - 40)) < "$example" > "$tmp/out" 2> "$tmp/err"; status=$?
  check "a failed read of redirected standard input exits 2, no result" "2 0" "$status $(wc -c < "$tmp/out")"
  check "the reason for standard input" "quarnxml: cannot read standard input: Input/output error" "$(cat "$tmp/err")"
  cat "$example" | failing $((size - 40)) > "$tmp/out" 2> "$tmp/err"; status=$?
  check "a failed read of a pipe exits 2, no result" "2 0" "$status $(wc -c < "$tmp/out")"
  check "the reason for the pipe" "quarnxml: cannot read standard input: Input/output error" "$(cat "$tmp/err")"
  cat "$example" | failing $((size + 1)) > "$tmp/piped.xml" 2> "$tmp/err"; status=$?
  check "a pipe read whole converts as the file" "0 " "$status $(cat "$tmp/err")"
  cmp -s "$tmp/piped.xml" "$tmp/whole.xml" || { echo "FAILED: the piped result differs"; fail=1; }
fi

# A shipped example converts and the output file holds the result.
if [ -f "$src/examples/f0409024.txt" ]; then
  run_host -o "$tmp/ex.xml" "$src/examples/f0409024.txt" 2> "$tmp/err"; status=$?
  check "example converts" 0 "$status"
  head -c 5 "$tmp/ex.xml" | grep -q '<?xml' || { echo "FAILED: example output is XML"; fail=1; }
fi

# A write that fails is status 2 with the reason, for a result of under 1 KB
# (which a stream keeps in its buffer) and one of some 200 KB; a file-size
# limit leaves the old file as it was and no temporary file beside it (the
# native host only: the limit and the devices are the Linux system's).
small=$src/tests/corpus/0409202/nodata.txt
large=$src/tests/corpus/0409908/rows-2000.txt
if [ ${#runner[@]} -eq 0 ] && [ -f "$small" ] && [ -f "$large" ]; then
  iconv -f UTF-8 -t CP1251 "$small" | perl -pe 's/\r?\n\z/\r\n/' > "$tmp/small.txt"
  iconv -f UTF-8 -t CP1251 "$large" | perl -pe 's/\r?\n\z/\r\n/' > "$tmp/large.txt"
  # The file-size limit (KB): none of the small result fits, a part of the large one does.
  declare -A limits=([small]=0 [large]=1)
  for size in small large; do
    input=$tmp/$size.txt limit=${limits[$size]}
    if [ -w /dev/full ]; then
      run_host -o /dev/full "$input" 2> "$tmp/err"; status=$?
      check "a full device as OUTPUT ($size)" "2 quarnxml: cannot write /dev/full: No space left on device" \
        "$status $(cat "$tmp/err")"
      run_host "$input" > /dev/full 2> "$tmp/err"; status=$?
      check "a full standard output ($size)" "2 quarnxml: cannot write standard output: No space left on device" \
        "$status $(cat "$tmp/err")"
    fi
    mkdir "$tmp/limit"
    printf 'old' > "$tmp/limit/old.xml"
    # The message through a pipe: the limit holds for a file on standard error too.
    message=$( (ulimit -f "$limit"; run_host -o "$tmp/limit/old.xml" "$input") 2>&1 ); status=$?
    check "over the file-size limit ($size)" "2 quarnxml: cannot write $tmp/limit/old.xml: File too large" \
      "$status $message"
    (ulimit -f "$limit"; run_host -o "$tmp/limit/new.xml" "$input") 2> /dev/null
    check "the old file survives, no other file is left ($size)" "old old.xml" \
      "$(cat "$tmp/limit/old.xml") $(ls -A "$tmp/limit")"
    run_host -o "$tmp/limit/old.xml" "$input"; status=$?
    check "without the limit the file is replaced, no other file is left ($size)" "0 old.xml" \
      "$status $(ls -A "$tmp/limit")"
    cmp -s "$tmp/limit/old.xml" <(run_host "$input") || { echo "FAILED: the replaced file's content ($size)"; fail=1; }
    rm -r "$tmp/limit"
  done
  # Through a link, the linked file takes the result and keeps its permissions.
  printf 'old' > "$tmp/linked.xml"
  chmod 640 "$tmp/linked.xml"
  ln -s linked.xml "$tmp/link.xml"
  run_host -o "$tmp/link.xml" "$tmp/small.txt"; status=$?
  check "a link as OUTPUT" "0 link 640" "$status $([ -L "$tmp/link.xml" ] && echo link) $(stat -c %a "$tmp/linked.xml")"
  cmp -s "$tmp/linked.xml" <(run_host "$tmp/small.txt") || { echo "FAILED: the linked file's content"; fail=1; }
  run_host "$tmp/small.txt" >&- 2> "$tmp/err"; status=$?
  check "a closed standard output" "2 quarnxml: cannot write standard output: Bad file descriptor" \
    "$status $(cat "$tmp/err")"
fi

exit $fail
