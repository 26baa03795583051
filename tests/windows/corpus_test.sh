#!/usr/bin/env bash
# The Windows DLL, through conv2_client (LoadLibrary, GetProcAddress), and the
# Windows host, on every report of the corpus: each must give the stored
# result byte for byte, as the library does on Linux (see
# tests/forms/golden_test.cpp for how results are stored).
#   corpus_test.sh CORPUS CLIENT DLL HOST RUNNER...
set -uo pipefail
corpus=$1 client=$2 dll=$3 host=$4
shift 4
runner=("$@")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
failed=0
fail() { echo "FAILED: $*"; failed=$((failed + 1)); }

# The inputs as the library takes them: windows-1251, lines ending in CR LF.
mapfile -t cases < <(cd "$corpus" && find . -type f \( -name '*.txt' -o -name '*.xml' \) ! -name '*.expected.*' |
                     sed 's|^\./||' | sort)
[ ${#cases[@]} -gt 0 ] || { echo "FAILED: no corpus cases in $corpus"; exit 1; }
: > list
for c in "${cases[@]}"; do
  mkdir -p "in/${c%/*}" "out/${c%/*}" "host/${c%/*}"
  iconv -f UTF-8 -t CP1251 "$corpus/$c" | perl -pe 's/\r?\n\z/\r\n/' > "in/$c" || { echo "FAILED: cannot convert $c"; exit 1; }
  printf '%s\t%s\n' "in/$c" "out/${c%.*}" >> list
done

"${runner[@]}" "$client" "$("${runner[@]}" winepath -w "$dll")" list || { echo "FAILED: conv2_client"; exit 1; }

# A report identifier the conversion makes anew (one the input does not hold)
# is stored as "(new)".
fresh_ids() {  # input
  INPUT="$1" perl -pe 'BEGIN { local $/; open my $f, "<", $ENV{INPUT} or die; $in = <$f> }
    s/(УникИдОЭС=")([0-9A-F]{8}(?:-[0-9A-F]{4}){3}-[0-9A-F]{12})"/index($in, $2) < 0 ? "$1(new)\"" : "$1$2\""/ge'
}

fresh_guids() {  # input; any identifier the input does not hold, as "(new)", in bytes of any code page
  INPUT="$1" perl -pe 'BEGIN { local $/; open my $f, "<", $ENV{INPUT} or die; $in = <$f> }
    s/([0-9A-F]{8}(?:-[0-9A-F]{4}){3}-[0-9A-F]{12})/index($in, $1) < 0 ? "(new)" : $1/ge'
}

shown() {  # result base, input; a result as the corpus stores it: "<code>: <message>", or the report in UTF-8 with LF
  local code
  code=$(cat "$1.code")
  if [ "$code" != 0 ]; then
    printf '%s: %s\n' "$code" "$(iconv -f CP1251 -t UTF-8 "$1.message")"
  elif [ "$(head -c 5 "$1.result")" = "<?xml" ]; then
    iconv -f CP1251 -t UTF-8 "$1.result" | perl -pe 's/\r\n\z/\n/' | fresh_ids "$2"
  else
    iconv -f CP866 -t UTF-8 "$1.result" | perl -pe 's/\r\n\z/\n/'
  fi
}

# The host on every report, eight at a time, each in a folder of its own:
# a conversion may leave a file in its current folder (form 0409119's
# deposit rates), which another one running beside it must not meet.
running=0
for c in "${cases[@]}"; do
  base=${c%.*}
  up=$(sed 's|[^/]*|..|g' <<< "run/$base")
  mkdir -p "run/$base"
  ( cd "run/$base" && "${runner[@]}" "$host" "$up/in/$c" -o "$up/host/$base.out" 2> "$up/host/$base.err"
    echo $? > "$up/host/$base.status" ) &
  running=$((running + 1))
  if [ $running -ge 8 ]; then wait -n; running=$((running - 1)); fi
done
wait

for c in "${cases[@]}"; do
  base=${c%.*}
  expected=$(ls "$corpus/$base".expected.* 2>/dev/null | head -1)
  [ -n "$expected" ] || { fail "$c: no expected result"; continue; }
  if ! shown "out/$base" "$corpus/$c" > "out/$base.shown" || ! cmp -s "out/$base.shown" "$expected"; then
    fail "$c: the DLL's result differs from $(basename "$expected")"
    diff "$expected" "out/$base.shown" | head -10
    continue
  fi

  # The host: the DLL's result in its output file, or the message on standard error.
  status=$(cat "host/$base.status")
  code=$(cat "out/$base.code")
  case "$code" in 0) want=0 ;; -2222) want=2 ;; *) want=1 ;; esac
  [ "$status" = "$want" ] || { fail "$c: the host exits $status, not $want"; head -5 "host/$base.err"; continue; }
  if [ "$code" = 0 ]; then
    cmp -s <(fresh_guids "$corpus/$c" < "host/$base.out") <(fresh_guids "$corpus/$c" < "out/$base.result") ||
      fail "$c: the host's output differs from the DLL's result"
  else
    { printf 'quarnxml: '; cat "$expected"; } | cmp -s - "host/$base.err" ||
      fail "$c: the host's message: $(cat "host/$base.err")"
  fi
done

echo "windows corpus: ${#cases[@]} reports, $failed failed"
[ "$failed" = 0 ]
