#!/usr/bin/env bash
# Runs AFL++ on the Conv2 fuzz target.
#
#   fuzz/run.sh [SECONDS] [JOBS] [CAMPAIGN...]     (defaults: 1800 seconds, 4 jobs)
#
# Without CAMPAIGN: one campaign on every seed (the report corpus, fuzz/seeds/
# and fuzz/crashes/) with the tokens of every form, JOBS instances of AFL++ at
# once (a main one and secondaries, every second secondary under
# AddressSanitizer and UndefinedBehaviorSanitizer), for SECONDS.
#
# A CAMPAIGN is a form, named as its corpus folder and its folder under forms/
# (0409118, 800P: its variants and sub-forms with it); "forms" stands for every
# form, and "families" for every folder under forms/ that holds a form (the
# same). Each campaign runs one instance for SECONDS on its forms'
# seeds, with their own tokens beside the frame's, JOBS campaigns at a time.
#
# The tokens are those fuzz/make_dict.py derives from the corpus, and the
# formats' frame in fuzz/conv2.dict. The target runs in AFL++'s persistent
# mode, built by AFL++'s GCC plugin compiler where that loads, else by GCC
# with its own coverage instrumentation and AFL++'s runtime (see
# fuzz/CMakeLists.txt); AFL_CLASSIC=1 takes AFL++'s classic afl-g++ instead
# (a process per test case). (Clang cannot encode literals as windows-1251.)
#
# At the end it prints per campaign the executions, executions per second,
# queue entries it found and its crashes and hangs, replays every queue entry
# and finding under the sanitizers and lists the findings, then takes every
# queue entry that converts there and back round once more (conv2_fuzz
# --settle) and names the first of each campaign that does not settle. Everything is in
# build-afl/; minimise a finding with afl-tmin and commit it to
# fuzz/crashes/ with its fix.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-1800}
jobs=${2:-4}
shift $(($# < 2 ? $# : 2))

if ! command -v afl-fuzz >/dev/null; then
  echo "afl-fuzz not found: apt-get install -y afl++" >&2
  exit 1
fi
afl_lib=${AFL_PATH:-/usr/lib/afl}

# --- The target ---------------------------------------------------------------
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'int main() { return 0; }' > "$probe/p.cpp"
runtime=$afl_lib/afl-compiler-rt-64.o
if [ "${AFL_CLASSIC:-0}" = 1 ]; then
  mode=classic
elif afl-g++-fast "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  mode=plugin
elif [ -f "$runtime" ]; then
  mode=trace-pc
else
  mode=classic
fi
echo "== target: $mode"

build() {  # dir, with sanitizers (0 or 1)
  local dir=$1 asan=$2 args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNXML_TESTS=OFF -DQUARNXML_BENCH=OFF -DQUARNXML_FUZZ=ON)
  local env=()
  case $mode in
    plugin) env=(CC=afl-gcc-fast CXX=afl-g++-fast CXXFLAGS=-DQUARNXML_AFL_PERSISTENT) ;;
    trace-pc) args+=(-DQUARNXML_AFL_RUNTIME="$runtime") ;;
    classic) env=(CC=afl-gcc CXX=afl-g++) ;;
  esac
  if [ "$asan" = 1 ]; then
    if [ $mode = trace-pc ]; then args+=(-DQUARNXML_SANITIZE=ON); else env+=(AFL_USE_ASAN=1 AFL_USE_UBSAN=1); fi
  fi
  env "${env[@]}" cmake -S . -B "$dir" "${args[@]}" >/dev/null
  env "${env[@]}" cmake --build "$dir" -j"$jobs" --target conv2_fuzz >/dev/null
}
build build-afl 0
build build-afl-asan 1
target=build-afl/fuzz/conv2_fuzz
checked=build-afl-asan/fuzz/conv2_fuzz
python3 fuzz/make_dict.py tests/corpus build-afl/dict >/dev/null

export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1

# --- The campaigns --------------------------------------------------------------
forms=$(cd tests/corpus && for d in */; do echo "${d%/}"; done)
families=$(cd forms && for d in */; do if ls "$d" | grep -q '^form.*\.cpp$'; then echo "${d%/}"; fi; done)

# The corpus folders of a campaign's name.
members() {
  if [ -d "tests/corpus/$1" ]; then echo "$1"; return; fi
  if [ ! -d "forms/$1" ]; then echo "fuzz/run.sh: $1 is neither a form (tests/corpus/) nor a family (forms/)" >&2; exit 64; fi
  local f name
  for f in "forms/$1"/form*.cpp; do
    name=$(basename "$f" .cpp); name=${name#form}
    for d in $forms; do [ "${d,,}" = "${name,,}" ] && echo "$d"; done
  done
}

campaigns=()
for c in "$@"; do
  case $c in
    forms) campaigns+=($forms) ;;
    families) campaigns+=($families) ;;
    *) members "$c" >/dev/null; campaigns+=("$c") ;;
  esac
done

# Seeds and dictionary of a campaign: dir, forms...
prepare() {
  local dir=$1; shift
  mkdir -p "$dir/seeds"
  : > "$dir/tokens.dict"
  if [ $# -eq 0 ]; then
    cp build-afl/fuzz/seeds/* "$dir/seeds"/
    find fuzz/seeds fuzz/crashes -type f ! -name README.md -exec cp {} "$dir/seeds"/ \;
    cp build-afl/dict/all.dict "$dir/tokens.dict"
  fi
  local f
  for f in "$@"; do
    cp build-afl/fuzz/seeds/"$f"_* "$dir/seeds"/ 2>/dev/null || true
    find fuzz/seeds fuzz/crashes -type f \( -name "$f-*" -o -name "${f}_*" \) -exec cp {} "$dir/seeds"/ \;
    cat "build-afl/dict/$f.dict" >> "$dir/tokens.dict"
  done
}

fuzz() {  # dir, instance, binary, extra afl-fuzz arguments...
  local dir=$1 instance=$2 bin=$3; shift 3
  local input=(-i "$dir/seeds")
  [ -d "$dir/out/$instance" ] && input=(-i -)
  afl-fuzz "${input[@]}" -o "$dir/out" "$@" -x fuzz/conv2.dict -x "$dir/tokens.dict" -V "$seconds" -t 2000 \
    -- "$bin" > "$dir/$instance.log" 2>&1
}

dirs=()
if [ ${#campaigns[@]} -eq 0 ]; then
  dir=build-afl/campaigns/all
  prepare "$dir"
  dirs=("$dir")
  echo "== one campaign on every seed, $jobs instances, $seconds s; logs in $dir/*.log"
  pids=()
  fuzz "$dir" main "$target" -M main & pids+=($!)
  for ((j = 1; j < jobs; ++j)); do
    if [ $((j % 2)) -eq 0 ]; then
      fuzz "$dir" "s$j" "$checked" -S "s$j" -m none & pids+=($!)
    else
      fuzz "$dir" "s$j" "$target" -S "s$j" & pids+=($!)
    fi
  done
  wait "${pids[@]}" || true
else
  echo "== ${#campaigns[@]} campaigns of $seconds s, $jobs at a time; logs in build-afl/campaigns/*/main.log"
  running=0
  for c in "${campaigns[@]}"; do
    dir=build-afl/campaigns/$c
    mapfile -t member < <(members "$c")
    if [ ${#member[@]} -eq 0 ]; then echo "-- $c: no corpus folder, left out"; continue; fi
    prepare "$dir" "${member[@]}"
    dirs+=("$dir")
    if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
    fuzz "$dir" main "$target" -M main &
    running=$((running + 1))
  done
  wait || true
fi

# --- What they found ------------------------------------------------------------
field() { sed -n "s/^$2 *: *//p" "$1" | head -1; }
# The form keys the inputs of a folder go to, one a line (none for "0").
keys() { [ -d "$1" ] && "$target" --keys "$1" | awk '$1 != 0 { print $1 }' | sort -u; }
printf '\n| campaign | seeds | executions | exec/s | new queue entries | form keys reached / seeded | crashes | hangs |\n'
printf '|---|---:|---:|---:|---:|---:|---:|---:|\n'
: > build-afl/keys-seeded; : > build-afl/keys-reached
for dir in "${dirs[@]}"; do
  # A new queue entry (not a seed, "orig:") reaches the key it goes to.
  rm -rf "$dir/new" && mkdir -p "$dir/new"
  find "$dir"/out/*/queue -maxdepth 1 -type f ! -name '*orig:*' -exec cp {} "$dir/new"/ \; 2>/dev/null || true
  keys "$dir/seeds" > "$dir/keys-seeded"; keys "$dir/new" | comm -12 - "$dir/keys-seeded" > "$dir/keys-reached"
  cat "$dir/keys-seeded" >> build-afl/keys-seeded; cat "$dir/keys-reached" >> build-afl/keys-reached
  execs=0 time=0 found=0 crashes=0 hangs=0
  for s in "$dir"/out/*/fuzzer_stats; do
    [ -f "$s" ] || continue
    execs=$((execs + $(field "$s" execs_done)))
    t=$(field "$s" run_time); [ "$t" -gt "$time" ] && time=$t
    found=$((found + $(field "$s" corpus_found)))
    crashes=$((crashes + $(field "$s" saved_crashes)))
    hangs=$((hangs + $(field "$s" saved_hangs)))
  done
  printf '| %s | %d | %d | %d | %d | %d / %d | %d | %d |\n' "${dir##*/}" "$(ls "$dir/seeds" | wc -l)" "$execs" \
    $((time > 0 ? execs / time : 0)) "$found" "$(wc -l < "$dir/keys-reached")" "$(wc -l < "$dir/keys-seeded")" \
    "$crashes" "$hangs"
done
echo "form keys with a new queue entry: $(sort -u build-afl/keys-reached | wc -l) of $(sort -u build-afl/keys-seeded | wc -l) seeded"

# Every queue entry and finding once more, under the sanitizers: the inputs
# that fail, grouped by what failed (numbers as N), with one of each group.
echo
findings=build-afl/findings
quietly() { ( "$@"; exit $? ) >/dev/null 2>&1; }  # (no shell's note of an abort either)
: > "$findings"
for dir in "${dirs[@]}"; do
  for q in "$dir"/out/*/queue "$dir"/out/*/crashes "$dir"/out/*/hangs; do
    [ -d "$q" ] && [ -n "$(ls "$q")" ] || continue
    quietly timeout 600 "$checked" "$q" && continue
    for f in "$q"/*; do
      [ -f "$f" ] && [ "${f##*/}" != README.txt ] || continue
      why=$( (timeout 10 "$checked" "$f"; exit $?) 2>&1 >/dev/null | grep -a -m1 -E 'conv2_fuzz:|ERROR: |runtime error' |
             sed -E 's/(^|[^[:alnum:]_])[0-9]+/\1N/g' | cut -c1-140) || true
      if [ -z "$why" ]; then quietly timeout 10 "$checked" "$f" && continue; why="no result in 10 s"; fi
      printf '%s\t%s\n' "$why" "$f" >> "$findings"
    done
  done
done
if [ -s "$findings" ]; then
  echo "== findings (all in $findings):"
  sort "$findings" | awk -F'\t' '$1 != last { if (n) printf "%5d  %s\n       e.g. %s\n", n, last, file; last = $1; file = $2; n = 0 } { n++ }
    END { printf "%5d  %s\n       e.g. %s\n", n, last, file }'
else
  echo "== every queue entry and finding replays without a fault under the sanitizers"
fi

# Every queue entry round and round again: from the second trip on the result stays the same.
echo
unsettled=0
for dir in "${dirs[@]}"; do
  queues=("$dir"/out/*/queue)
  [ -d "${queues[0]}" ] || continue
  printf '%s: ' "${dir##*/}"
  timeout 3600 "$target" --settle "${queues[@]}" || unsettled=$((unsettled + 1))
done
if [ "$unsettled" -eq 0 ]; then
  echo "== every queue entry that converts there and back settles"
else
  echo "== $unsettled campaigns with a queue entry that does not settle"
fi
exit 0
