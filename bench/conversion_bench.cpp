// Whole conversions of large reports in both directions, each at three sizes
// a factor of 10 apart: time per size, bytes per second (of the input), the
// sizes of input and output and the peak memory of the conversions, the
// input included. bench/run.sh runs each size in a process of its own and
// adds libxml2's streaming parse of the same XML for comparison.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/report_gen.h"
#include "quarnxml/convert.hpp"

namespace {

using quarnxml::Conversion;

// The process's peak resident memory since the last ResetPeak (Linux keeps
// it as VmHWM), or else since the process began.
double PeakMiB() {
    if (std::FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kib = -1;
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atol(line + 6);
        std::fclose(f);
        if (kib >= 0) return static_cast<double>(kib) / 1024.0;
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// Starts the peak afresh from what the process holds now (the input), so
// that making the input does not count: the memory freed since goes back to
// the system first, or it would be counted as held.
void ResetPeak() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    if (std::FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

void Run(benchmark::State &state, const std::string &input) {
    Conversion r;
    ResetPeak();
    for (auto _ : state) {
        r = {};  // the last result goes before the next conversion
        r = quarnxml::Convert({}, input);
        benchmark::DoNotOptimize(r.result.data());
    }
    if (r.code != "0") state.SkipWithError(("conversion failed: " + r.code).c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(input.size()));
    state.SetComplexityN(state.range(0));
    state.counters["input_MiB"] = static_cast<double>(input.size()) / (1024.0 * 1024.0);
    state.counters["output_MiB"] = static_cast<double>(r.result.size()) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = PeakMiB();
}

void BM_0409024_TextToXml(benchmark::State &state) {
    Run(state, quarnxml::bench::Report024Text(static_cast<int>(state.range(0))));
}

// The input is the XML that the text report converts to.
void BM_0409024_XmlToText(benchmark::State &state) {
    const Conversion xml = quarnxml::Convert({}, quarnxml::bench::Report024Text(static_cast<int>(state.range(0))));
    if (xml.code != "0") {
        state.SkipWithError("the text report does not convert");
        for (auto _ : state) {}
        return;
    }
    Run(state, xml.result);
}

void BM_0409708_TextToXml(benchmark::State &state) {
    Run(state, quarnxml::bench::Report708Text(static_cast<int>(state.range(0))));
}

void BM_0409708_XmlToText(benchmark::State &state) {
    Run(state, quarnxml::bench::Report708Xml(static_cast<int>(state.range(0))));
}

void BM_0409250_TextToXml(benchmark::State &state) {
    Run(state, quarnxml::bench::Report250Text(static_cast<int>(state.range(0))));
}

void BM_0409250_XmlToText(benchmark::State &state) {
    Run(state, quarnxml::bench::Report250Xml(static_cast<int>(state.range(0))));
}

void BM_800I_XmlToText(benchmark::State &state) {
    Run(state, quarnxml::bench::Report800IXml(static_cast<int>(state.range(0))));
}

void Sizes(benchmark::internal::Benchmark *b, int largest) {
    b->Arg(largest / 100)->Arg(largest / 10)->Arg(largest);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
}

BENCHMARK(BM_0409024_TextToXml)->Apply([](auto *b) { Sizes(b, 100'000); });
BENCHMARK(BM_0409024_XmlToText)->Apply([](auto *b) { Sizes(b, 100'000); });
BENCHMARK(BM_0409708_TextToXml)->Apply([](auto *b) { Sizes(b, 1'000'000); });
BENCHMARK(BM_0409708_XmlToText)->Apply([](auto *b) { Sizes(b, 1'000'000); });
BENCHMARK(BM_0409250_TextToXml)->Apply([](auto *b) { Sizes(b, 1'000); });
BENCHMARK(BM_0409250_XmlToText)->Apply([](auto *b) { Sizes(b, 10'000); });
BENCHMARK(BM_800I_XmlToText)->Apply([](auto *b) { Sizes(b, 1'000); });

}  // namespace
