#!/usr/bin/env bash
# The conversion benchmarks, each size in a process of its own (so the peak
# memory is that size's), with libxml2's streaming parse of the same XML
# alongside, as one table:
#
#   bench/run.sh [BUILD_DIR] [FILTER]
#
# BUILD_DIR defaults to build-bench (configured here); FILTER, a regular
# expression, picks benchmarks by name (e.g. 0409708).
#
# Columns, per benchmark and size:
#   in, out     input and output in MiB;
#   ms          wall time of one conversion, best of three runs;
#   ms/MiB      that time per MiB of the XML side of the conversion (its input
#               from XML to text, its result from text to XML);
#   xmllint     wall time of `xmllint --stream --noout` on that XML, best of
#               three, in ms and in ms per MiB;
#   time ratio  the conversion's time over xmllint's (1.0 is as fast);
#   peak        peak resident memory of one conversion in MiB, the input
#               included (the program's own memory is not), and its ratio to
#               the input (XML to text) or to input and output (text to XML);
#   growth      the time over that of the size 10 times smaller (linear is
#               about 10);
#   gate ms     (text to XML) the time of the well-formedness check of the
#               result alone, best of three, and its share of the
#               conversion's time, which includes it.
#
# Then a line per direction for form 0409708 at its largest size, 10^6
# records, converted by the host as a bank's host runs it (CALLGRIND=0 leaves
# out the instruction counts, which take minutes):
#   peak        the host's peak resident memory (the input it read included)
#               in MiB and its ratio to the input (XML to text) or to input
#               and output (text to XML);
#   instr       instructions of the whole run (callgrind), in millions, and
#               their ratio to those of `xmllint --stream --noout` on the XML;
#   instr growth  the instructions over those at 10^5 records;
#   wall, user, sys  seconds of the run (best wall time of three), and the
#               minor page faults of that run; xmllint's wall and system
#               seconds on the same XML, and the ratio of the wall times.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
filter=${2:-.}
if [ ! -x "$dir/bench/quarnxml_bench" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNXML_BENCH=ON -DQUARNXML_TESTS=OFF >/dev/null
fi
cmake --build "$dir" -j"${JOBS:-4}" --target quarnxml_bench quarnxml_report_gen >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

seconds() { local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N); echo "$t1 - $t0" | bc; }
best_of_3() { local a b c; a=$(seconds "$@"); b=$(seconds "$@"); c=$(seconds "$@"); printf '%s\n%s\n%s\n' "$a" "$b" "$c" | sort -g | head -1; }
calc() { echo "$1" | bc -l; }

printf '| benchmark | size | in MiB | out MiB | ms | ms/MiB | xmllint ms | xmllint ms/MiB | time ratio | peak MiB | peak ratio | growth | gate ms | gate share |\n'
printf '|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n'
# Benchmark, the generator's kind of its XML side, the three sizes.
for spec in "0409024_TextToXml 024-text.xml 1000 10000 100000" "0409024_XmlToText 024-text.xml 1000 10000 100000" \
            "0409708_TextToXml 708-text.xml 10000 100000 1000000" "0409708_XmlToText 708-xml 10000 100000 1000000" \
            "0409250_TextToXml 250-text.xml 10 100 1000" "0409250_XmlToText 250-xml 100 1000 10000" \
            "UP4_TextToXml up4-text.xml 360 3600 36000" "UP5B_TextToXml up5b-text.xml 360 3600 36000" \
            "800I_XmlToText 800i-xml 10 100 1000"; do
  read -r name kind s1 s2 s3 <<<"$spec"
  [[ $name =~ $filter ]] || continue
  prev=
  for size in $s1 $s2 $s3; do
    json=$("$dir/bench/quarnxml_bench" --benchmark_filter="^BM_${name}/${size}/" --benchmark_format=json \
      --benchmark_min_time=0.5 --benchmark_repetitions=3 2>/dev/null)
    # The best time and the highest peak of the three runs.
    read -r ms peak input output err <<<"$(python3 -c '
import json, sys
runs = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration"]
print(min(b["real_time"] for b in runs), max(b.get("peak_MiB", 0) for b in runs), runs[0].get("input_MiB", 0),
      runs[0].get("output_MiB", 0), any(b.get("error_occurred", False) for b in runs))
' <<<"$json")"
    xml=$tmp/in.xml
    "$dir/bench/quarnxml_report_gen" "$kind" "$size" "$xml"
    lint=$(calc "$(best_of_3 xmllint --stream --noout "$xml") * 1000")
    case $name in
      *XmlToText) base=$input; xmlMiB=$input ;;
      *) base=$(calc "$input + $output"); xmlMiB=$output ;;
    esac
    growth=-
    [ -n "$prev" ] && growth=$(printf '%.1f' "$(calc "$ms / $prev")")
    [ "$err" = True ] && growth="ERROR"
    gate=- share=-
    if [[ $name == *TextToXml ]]; then
      gate=$("$dir/bench/quarnxml_bench" --benchmark_filter="^BM_Gate_${name}/${size}/" --benchmark_format=json \
        --benchmark_min_time=0.5 --benchmark_repetitions=3 2>/dev/null | python3 -c '
import json, sys
print(min(b["real_time"] for b in json.load(sys.stdin)["benchmarks"] if b.get("run_type") == "iteration"))')
      share=$(printf '%.1f%%' "$(calc "100 * $gate / $ms")")
      gate=$(printf '%.1f' "$gate")
    fi
    printf '| %s | %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.2f | %.0f | %.2f | %s | %s | %s |\n' "$name" "$size" \
      "$input" "$output" "$ms" "$(calc "$ms / $xmlMiB")" "$lint" "$(calc "$lint / $xmlMiB")" "$(calc "$ms / $lint")" \
      "$peak" "$(calc "$peak / $base")" "$growth" "$gate" "$share"
    prev=$ms
  done
done

# --- The largest size through the host ---------------------------------------
[[ 0409708_XmlToText =~ $filter || 0409708_TextToXml =~ $filter ]] || exit 0
cmake --build "$dir" -j"${JOBS:-4}" --target quarnxml_host >/dev/null
host=$dir/quarnxml
callgrind=${CALLGRIND:-1}
command -v valgrind >/dev/null || callgrind=0
# The instructions of one run, in millions.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' | awk '{ printf "%.0f", $1 / 1e6 }'
}
# Wall, user and system seconds, peak KiB and minor faults of the run with
# the best wall time of three.
timed() {
  local best= line
  for _ in 1 2 3; do
    line=$(/usr/bin/time -f '%e %U %S %M %R' "$@" 2>&1 >/dev/null | tail -1)
    if [ -z "$best" ] || [ "$(calc "${line%% *} < ${best%% *}")" = 1 ]; then best=$line; fi
  done
  echo "$best"
}
echo
printf '| direction | records | in MiB | out MiB | peak MiB | peak ratio | instr M | xmllint instr M | instr ratio | instr growth | wall s | user s | sys s | faults | xmllint wall s | xmllint sys s | wall ratio |\n'
printf '|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n'
for direction in XmlToText TextToXml; do
  for size in 100000 1000000; do
    if [ $direction = XmlToText ]; then
      "$dir/bench/quarnxml_report_gen" 708-xml "$size" "$tmp/in.$size"
      xml=$tmp/in.$size
    else
      "$dir/bench/quarnxml_report_gen" 708-text "$size" "$tmp/in.$size"
      "$host" "$tmp/in.$size" -o "$tmp/xml.$size"
      xml=$tmp/xml.$size
    fi
    if [ "$callgrind" = 1 ]; then
      instructions "$host" "$tmp/in.$size" -o "$tmp/out.$size" > "$tmp/ours.$size" &
      instructions xmllint --stream --noout "$xml" > "$tmp/theirs.$size" &
    fi
  done
  wait
  size=1000000
  read -r wall user sys kib faults <<<"$(timed "$host" "$tmp/in.$size" -o "$tmp/out.$size")"
  read -r lwall _ lsys _ _ <<<"$(timed xmllint --stream --noout "$xml")"
  in=$(calc "$(stat -c %s "$tmp/in.$size") / 1048576")
  out=$(calc "$(stat -c %s "$tmp/out.$size") / 1048576")
  peak=$(calc "$kib / 1024")
  base=$in
  [ $direction = TextToXml ] && base=$(calc "$in + $out")
  if [ "$callgrind" = 1 ]; then
    i6=$(cat "$tmp/ours.1000000"); i5=$(cat "$tmp/ours.100000"); l6=$(cat "$tmp/theirs.1000000")
    ratio=$(printf '%.2f' "$(calc "$i6 / $l6")"); growth=$(printf '%.1f' "$(calc "$i6 / $i5")")
  else
    i6=-; l6=-; ratio=-; growth=-
  fi
  printf '| %s | %s | %.1f | %.1f | %.0f | %.2f | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %.2f |\n' "$direction" \
    "$size" "$in" "$out" "$peak" "$(calc "$peak / $base")" "$i6" "$l6" "$ratio" "$growth" "$wall" "$user" "$sys" "$faults" \
    "$lwall" "$lsys" "$(calc "$wall / $lwall")"
  rm -f "$tmp"/in.* "$tmp"/xml.* "$tmp"/out.*
done
