#!/usr/bin/env bash
# Runs a program under wine, and once more when wine could not start it: on a
# loaded machine wine's launcher now and then fails before the program runs
# ("ShellExecuteEx failed"), which says nothing of the program. A run that
# started is never repeated, whatever it gives. The program's standard error
# is passed on when it ends; each repeated run is noted in LOG.
#   wine_run.sh LOG WINE... PROGRAM [ARGS...]
set -u
log=$1
shift
err=$(mktemp)
trap 'rm -f "$err"' EXIT

not_started() {  # status: wine's launcher failed before the program ran
  [ "$1" != 0 ] && grep -q 'ShellExecuteEx failed' "$err" && grep -q 'Application could not be started' "$err"
}

"$@" 2> "$err"
status=$?
if not_started "$status"; then
  printf 'wine could not start %s (%s); run once more\n' "$*" "$(grep -o 'ShellExecuteEx failed.*' "$err" | tr -d '\r')" >> "$log"
  "$@" 2> "$err"
  status=$?
fi
cat "$err" >&2
exit "$status"
