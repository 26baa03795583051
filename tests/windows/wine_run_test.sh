#!/usr/bin/env bash
# wine_run.sh repeats a run only when wine could not start the program, at
# most six times.
#   wine_run_test.sh WINE_RUN
set -u
wine_run=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
check() {  # description, expected, actual
  [ "$2" = "$3" ] || { echo "FAILED: $1: expected [$2], got [$3]"; fail=1; }
}

# A stand-in for wine: the first N calls fail as wine's launcher does, the
# later ones run the program.
cat > "$tmp/wine" <<'WINE'
#!/usr/bin/env bash
calls=$(( $(cat "$COUNT" 2>/dev/null || echo 0) + 1 ))
echo "$calls" > "$COUNT"
if [ "$calls" -le "$LAUNCH_FAILURES" ]; then
  # Wine writes it to either stream.
  if [ -n "${ON_STDOUT:-}" ]; then exec 3>&1; else exec 3>&2; fi
  printf 'Application could not be started, or no application associated with the specified file.\r\n' >&3
  printf 'ShellExecuteEx failed: Internal error.\r\n' >&3
  exit 1
fi
exec "$@"
WINE
chmod +x "$tmp/wine"
program() {  # launch failures, program...: stdout, stderr, status and number of runs
  rm -f "$tmp/count" "$tmp/log"
  COUNT="$tmp/count" LAUNCH_FAILURES=$1 WINE_RUN_PAUSE=0 bash "$wine_run" "$tmp/log" "$tmp/wine" "${@:2}" > "$tmp/out" 2> "$tmp/err"
  echo "$?/$(cat "$tmp/out")/$(cat "$tmp/err")/$(cat "$tmp/count")"
}

check "a program that runs, once" "0/out/err/1" "$(program 0 bash -c 'echo out; echo err >&2')"
check "a real failure is not repeated" "1//quarnxml: -1: refused/1" "$(program 0 bash -c 'echo quarnxml: -1: refused >&2; exit 1')"
check "standard input reaches the program" "0/hello//1" "$(printf hello | program 0 cat)"
check "a launch failure: run once more" "3/out/err/2" "$(program 1 bash -c 'echo out; echo err >&2; exit 3')"
grep -q 'ShellExecuteEx failed: Internal error.' "$tmp/log" || { echo "FAILED: the repeated run is not noted"; fail=1; }
check "a launch failure on standard output: run once more" "3/out/err/2" "$(ON_STDOUT=1 program 1 bash -c 'echo out; echo err >&2; exit 3')"
check "standard input reaches the repeated run" "0/hello//2" "$(printf hello | program 1 cat)"
check "six launch failures in a row: the seventh run counts" "0/out//7" "$(program 6 echo out)"
[ "$(grep -c 'run again' "$tmp/log")" = 6 ] || { echo "FAILED: six repeated runs are not noted"; fail=1; }
check "a seventh launch failure is the result" "1//Application could not be started, or no application associated with the specified file.
ShellExecuteEx failed: Internal error./7" "$(program 7 true | tr -d '\r')"
exit $fail
