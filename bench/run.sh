#!/usr/bin/env bash
# The conversion benchmarks, each size in a process of its own (so the peak
# memory is that size's), with libxml2's streaming parse of the same XML
# alongside, as one table:
#
#   bench/run.sh [BUILD_DIR]      (default build-bench, configured here)
#
# Columns: wall and CPU time per conversion, input bytes per second, input and
# output size, peak memory of the conversions (the input included) and its
# ratio to the input (XML to text) or to input and output (text to XML), wall
# time of `xmllint --stream --noout` on the XML side of the conversion (its
# input for XML to text, its result for text to XML, best of three) and the
# ratio of the conversion's wall time to it, and the ratio of each size's CPU
# time to that of the size 10 times smaller (linear is about 10).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-bench}
if [ ! -x "$dir/bench/quarnxml_bench" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNXML_BENCH=ON -DQUARNXML_TESTS=OFF >/dev/null
fi
cmake --build "$dir" -j"$(nproc)" --target quarnxml_bench quarnxml_report_gen >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

seconds() { local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null 2>&1; t1=$(date +%s.%N); echo "$t1 - $t0" | bc; }
best_of_3() { local a b c; a=$(seconds "$@"); b=$(seconds "$@"); c=$(seconds "$@"); printf '%s\n%s\n%s\n' "$a" "$b" "$c" | sort -g | head -1; }

printf '| benchmark | size | ms | CPU ms | MiB/s | in MiB | out MiB | peak MiB | peak ratio | xmllint ms | time ratio | ratio to size/10 |\n'
printf '|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n'
for spec in "0409024_TextToXml 024-text.xml 1000 10000 100000" "0409024_XmlToText 024-text.xml 1000 10000 100000" \
            "0409708_TextToXml 708-text.xml 10000 100000 1000000" "0409708_XmlToText 708-xml 10000 100000 1000000" \
            "0409250_TextToXml 250-text.xml 10 100 1000" "0409250_XmlToText 250-xml 100 1000 10000" \
            "800I_XmlToText 800i-xml 10 100 1000"; do
  read -r name kind s1 s2 s3 <<<"$spec"
  prev=
  for size in $s1 $s2 $s3; do
    json=$("$dir/bench/quarnxml_bench" --benchmark_filter="^BM_${name}/${size}/" --benchmark_format=json \
      --benchmark_min_time=1 2>/dev/null)
    read -r ms cpu rate peak input output err <<<"$(python3 -c '
import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
print(b["real_time"], b["cpu_time"], b.get("bytes_per_second", 0) / 2**20, b.get("peak_MiB", 0),
      b.get("input_MiB", 0), b.get("output_MiB", 0), b.get("error_occurred", False))
' <<<"$json")"
    xml=$tmp/in.xml
    "$dir/bench/quarnxml_report_gen" "$kind" "$size" "$xml"
    lint=$(echo "$(best_of_3 xmllint --stream --noout "$xml") * 1000" | bc -l)
    case $name in
      *XmlToText) base=$input ;;
      *) base=$(echo "$input + $output" | bc -l) ;;
    esac
    ratio=-
    [ -n "$prev" ] && ratio=$(printf '%.1f' "$(echo "$cpu / $prev" | bc -l)")
    [ "$err" = True ] && ratio="ERROR"
    printf '| %s | %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.0f | %.2f | %.1f | %.2f | %s |\n' "$name" "$size" "$ms" "$cpu" \
      "$rate" "$input" "$output" "$peak" "$(echo "$peak / $base" | bc -l)" "$lint" "$(echo "$ms / $lint" | bc -l)" "$ratio"
    prev=$cpu
  done
done
