#!/usr/bin/env bash
# Runs a program under wine, and again when wine could not start it: on a
# loaded machine wine's launcher now and then fails before the program runs
# ("ShellExecuteEx failed"), which says nothing of the program, and it may
# fail several times in a row while the load lasts. So a launch failure is
# retried up to six times, after a pause that doubles from WINE_RUN_PAUSE
# seconds (default 2) to at most eight times that. A run that started is never repeated, whatever it gives. Wine writes
# the launch failure to standard output or to standard error, so both are
# kept and passed on when the run ends; each repeated run is noted in LOG.
#   wine_run.sh LOG WINE... PROGRAM [ARGS...]
set -u
log=$1
shift
err=$(mktemp) out=$(mktemp)
trap 'rm -f "$err" "$out"' EXIT
pause=${WINE_RUN_PAUSE:-2}

not_started() {  # status: wine's launcher failed before the program ran
  [ "$1" != 0 ] && grep -q 'ShellExecuteEx failed' "$err" "$out" && grep -q 'Application could not be started' "$err" "$out"
}

"$@" > "$out" 2> "$err"
status=$?
for retry in 1 2 3 4 5 6; do
  not_started "$status" || break
  printf 'wine could not start %s (%s); run again (%d of 6) after %ss\n' "$*" \
    "$(grep -ho 'ShellExecuteEx failed.*' "$err" "$out" | tr -d '\r')" "$retry" "$pause" >> "$log"
  sleep "$pause"
  [ "$retry" -ge 4 ] || pause=$((pause * 2))
  "$@" > "$out" 2> "$err"
  status=$?
done
cat "$out"
cat "$err" >&2
exit "$status"
