#!/usr/bin/env bash
# The conversion benchmarks, each size in a process of its own (so the peak
# memory is that size's), with libxml2's streaming parse of the same XML
# alongside, as one table:
#
#   bench/run.sh [BUILD_DIR]      (default build-bench, configured here)
#
# Columns: wall and CPU time per conversion, input bytes per second, peak
# memory of the process, wall time of `xmllint --stream --noout` on the XML
# side of the conversion (its input for XML to text, its result for text to
# XML), and the ratio of each size's CPU time to that of the size 10 times
# smaller (linear is about 10).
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

printf '| benchmark | size | ms | CPU ms | MiB/s | peak MiB | xmllint ms | ratio to size/10 |\n|---|---:|---:|---:|---:|---:|---:|---:|\n'
for spec in "0409024_TextToXml 024-text.xml 1000 10000 100000" "0409024_XmlToText 024-text.xml 1000 10000 100000" \
            "0409708_TextToXml 708-text.xml 10000 100000 1000000" "0409708_XmlToText 708-xml 10000 100000 1000000" \
            "0409250_TextToXml 250-text.xml 10 100 1000" "0409250_XmlToText 250-xml 100 1000 10000" \
            "800I_XmlToText 800i-xml 10 100 1000"; do
  read -r name kind s1 s2 s3 <<<"$spec"
  prev=
  for size in $s1 $s2 $s3; do
    json=$("$dir/bench/quarnxml_bench" --benchmark_filter="^BM_${name}/${size}/" --benchmark_format=json \
      --benchmark_min_time=1 2>/dev/null)
    read -r ms cpu rate peak err <<<"$(python3 -c '
import json, sys
b = json.load(sys.stdin)["benchmarks"][0]
print(b["real_time"], b["cpu_time"], b.get("bytes_per_second", 0) / 2**20, b.get("peak_MiB", 0),
      b.get("error_occurred", False))
' <<<"$json")"
    xml=$tmp/in.xml
    "$dir/bench/quarnxml_report_gen" "$kind" "$size" "$xml"
    lint=$(seconds xmllint --stream --noout "$xml")
    ratio=-
    [ -n "$prev" ] && ratio=$(printf '%.1f' "$(echo "$cpu / $prev" | bc -l)")
    [ "$err" = True ] && ratio="ERROR"
    printf '| %s | %s | %.1f | %.1f | %.1f | %.0f | %.1f | %s |\n' "$name" "$size" "$ms" "$cpu" "$rate" "$peak" \
      "$(echo "$lint * 1000" | bc -l)" "$ratio"
    prev=$cpu
  done
done
