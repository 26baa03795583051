#!/usr/bin/env bash
# What the Windows binaries show a host: the DLL exports exactly Conv2 and
# Conv2Free, by name, and the DLL and the host import system DLLs only.
#   exports_test.sh OBJDUMP DLL HOST
set -uo pipefail
objdump=$1 dll=$2 host=$3
fail=0
exports=$("$objdump" -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
          awk '/^[[:space:]]*\[ *[0-9]+\]/ { print $NF }' | sort | tr '\n' ' ')
[ "$exports" = "Conv2 Conv2Free " ] || { echo "FAILED: $dll exports [$exports]"; fail=1; }
for f in "$dll" "$host"; do
  imports=$("$objdump" -p "$f" | awk '/DLL Name:/ { print $3 }')
  [ -n "$imports" ] || { echo "FAILED: no import table read from $f"; fail=1; }
  for name in $imports; do
    case "${name,,}" in
      kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | ntdll.dll | ucrtbase.dll | api-ms-win-*) ;;
      *) echo "FAILED: $f imports $name"; fail=1 ;;
    esac
  done
done
[ "$fail" = 0 ] && echo "exports: $exports; imports: system DLLs only"
exit $fail
