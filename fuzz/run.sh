#!/usr/bin/env bash
# Runs AFL++ on the Conv2 fuzz target.
#
#   fuzz/run.sh [SECONDS] [JOBS]     (defaults: 1800 seconds, 4 jobs)
#
# Builds the target with an AFL++ compiler into build-afl/ (and, for every
# second secondary job, with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-afl-asan/), seeds it with the report corpus and fuzz/seeds/, and
# runs one main and JOBS-1 secondary instances for SECONDS. Findings are in
# build-afl/out/<instance>/crashes and hangs; minimise one with afl-tmin and
# commit it to fuzz/crashes/ with its fix.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-1800}
jobs=${2:-4}

if ! command -v afl-fuzz >/dev/null; then
  echo "afl-fuzz not found: apt-get install -y afl++" >&2
  exit 1
fi

# The GCC plugin compiler when it works with this GCC, else AFL++'s classic
# GCC instrumentation. (Clang cannot encode literals as windows-1251.)
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'int main() { return 0; }' > "$probe/p.cpp"
if afl-g++-fast "$probe/p.cpp" -o "$probe/p" >/dev/null 2>&1; then
  cc=afl-gcc-fast cxx=afl-g++-fast flags=-DQUARNXML_AFL_PERSISTENT
else
  cc=afl-gcc cxx=afl-g++ flags=
fi
echo "== compiler: $cxx"

build() {  # dir, extra cmake arguments
  local dir=$1; shift
  CC=$cc CXX=$cxx CXXFLAGS=$flags cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNXML_TESTS=OFF -DQUARNXML_FUZZ=ON "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)" --target conv2_fuzz >/dev/null
}
build build-afl
if [ "$jobs" -gt 2 ]; then AFL_USE_ASAN=1 AFL_USE_UBSAN=1 build build-afl-asan; fi

seeds=build-afl/seeds-all
rm -rf "$seeds"
mkdir -p "$seeds"
cp build-afl/fuzz/seeds/* "$seeds"/
find fuzz/seeds fuzz/crashes -type f ! -name README.md -exec cp {} "$seeds"/ \;

out=build-afl/out
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1
resume=()
if [ -d "$out/main" ]; then resume=(-i -); else resume=(-i "$seeds"); fi
pids=()
afl-fuzz "${resume[@]}" -o "$out" -M main -x fuzz/conv2.dict -V "$seconds" -t 2000 -- build-afl/fuzz/conv2_fuzz \
  > build-afl/main.log 2>&1 &
pids+=($!)
for ((j = 1; j < jobs; ++j)); do
  bin=build-afl/fuzz/conv2_fuzz
  mem=()
  if [ $((j % 2)) -eq 0 ] && [ -x build-afl-asan/fuzz/conv2_fuzz ]; then bin=build-afl-asan/fuzz/conv2_fuzz; mem=(-m none); fi
  afl-fuzz "${resume[@]}" -o "$out" -S "s$j" -x fuzz/conv2.dict -V "$seconds" -t 2000 "${mem[@]}" -- "$bin" \
    > "build-afl/s$j.log" 2>&1 &
  pids+=($!)
done
echo "== fuzzing for $seconds s with $jobs jobs; logs in build-afl/*.log"
wait "${pids[@]}" || true
afl-whatsup -s "$out" || true
find "$out" -path '*crashes/id*' -o -path '*hangs/id*' | sed 's/^/finding: /'
