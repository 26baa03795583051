// Whole conversions of large reports in both directions through the C entry,
// each at three sizes a factor of 10 apart: time per size, bytes per second
// (of the input), the sizes of input and output and the peak memory of the
// conversions, the input and the result handed out included. bench/run.sh runs each size in a process of its own and
// adds libxml2's streaming parse of the same XML for comparison.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "bench/report_gen.h"
#include "quarnxml/convert.hpp"

namespace {

using quarnxml::Conversion;

// A figure of /proc/self/status in MiB ("VmHWM:", the peak resident memory
// since the last ResetPeak, or "VmRSS:", the resident memory now); -1 where
// there is none.
double StatusMiB(const char *name) {
    double mib = -1;
    if (std::FILE *f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, name, std::strlen(name)) == 0)
                mib = static_cast<double>(std::atol(line + std::strlen(name))) / 1024.0;
        std::fclose(f);
    }
    return mib;
}

// Starts the peak afresh from what the process holds now: the memory freed
// since goes back to the system first, or it would be counted as held.
// Returns the memory held then besides the input (the program, its
// libraries, the benchmark's own), which is not the conversion's.
double ResetPeak(const std::string &input) {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    if (std::FILE *f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
    return std::max(0.0, StatusMiB("VmRSS:") - static_cast<double>(input.size()) / (1024.0 * 1024.0));
}

// One call of the C entry, as a bank's host makes it; its texts are kept
// until the next call, as a host keeps them until it has written them.
struct Call {
    char *result = nullptr, *code = nullptr, *message = nullptr;
    Call() = default;
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;
    ~Call() { Free(); }
    void Run(const std::string &input) {
        Free();
        Conv2("", input.c_str(), &result, &code, &message);
    }
    void Free() {
        Conv2Free(result);
        Conv2Free(code);
        Conv2Free(message);
        result = code = message = nullptr;
    }
};

// The peak is that of the first conversion of a benchmark in the process,
// the input included, from a trimmed heap (later ones find the heap as the
// ones before left it; bench/run.sh runs each benchmark in a process of its
// own). Where the system keeps no peak apart, the process's since it began.
void Run(benchmark::State &state, const char *benchmark, const std::string &input) {
    static std::map<std::string, double> peaks;  // by benchmark
    Call r;
    double &peak = peaks[benchmark + ("/" + std::to_string(state.range(0)))];
    for (auto _ : state) {
        r.Free();  // the last result goes before the next conversion
        if (peak > 0) {
            r.Run(input);
            benchmark::DoNotOptimize(r.result);
            continue;
        }
        state.PauseTiming();
        const double base = ResetPeak(input);
        state.ResumeTiming();
        r.Run(input);
        benchmark::DoNotOptimize(r.result);
        state.PauseTiming();
        peak = std::max(StatusMiB("VmHWM:") - base, 1e-9);
        state.ResumeTiming();
    }
    if (peak < 0.001) {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        peak = static_cast<double>(u.ru_maxrss) / 1024.0;
    }
    if (!r.code || std::strcmp(r.code, "0") != 0)
        state.SkipWithError(("conversion failed: " + std::string(r.code ? r.code : "NULL")).c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(input.size()));
    state.SetComplexityN(state.range(0));
    state.counters["input_MiB"] = static_cast<double>(input.size()) / (1024.0 * 1024.0);
    state.counters["output_MiB"] = static_cast<double>(r.result ? std::strlen(r.result) : 0) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = peak;
}

void BM_0409024_TextToXml(benchmark::State &state) {
    Run(state, __func__, quarnxml::bench::Report024Text(static_cast<int>(state.range(0))));
}

// The input is the XML that the text report converts to.
void BM_0409024_XmlToText(benchmark::State &state) {
    const Conversion xml = quarnxml::Convert({}, quarnxml::bench::Report024Text(static_cast<int>(state.range(0))));
    if (xml.code != "0") {
        state.SkipWithError("the text report does not convert");
        for (auto _ : state) {}
        return;
    }
    Run(state, __func__, xml.result);
}

void BM_0409708_TextToXml(benchmark::State &state) {
    Run(state, __func__, quarnxml::bench::Report708Text(static_cast<int>(state.range(0))));
}

void BM_0409708_XmlToText(benchmark::State &state) {
    Run(state, __func__, quarnxml::bench::Report708Xml(static_cast<int>(state.range(0))));
}

void BM_0409250_TextToXml(benchmark::State &state) {
    Run(state, __func__, quarnxml::bench::Report250Text(static_cast<int>(state.range(0))));
}

void BM_0409250_XmlToText(benchmark::State &state) {
    Run(state, __func__, quarnxml::bench::Report250Xml(static_cast<int>(state.range(0))));
}

void BM_UP4_TextToXml(benchmark::State &state) {
    Run(state, __func__, quarnxml::bench::ReportUP4Text(static_cast<int>(state.range(0))));
}

void BM_UP5B_TextToXml(benchmark::State &state) {
    Run(state, __func__, quarnxml::bench::ReportUP5BText(static_cast<int>(state.range(0))));
}

void BM_800I_XmlToText(benchmark::State &state) {
    Run(state, __func__, quarnxml::bench::Report800IXml(static_cast<int>(state.range(0))));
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
BENCHMARK(BM_UP4_TextToXml)->Apply([](auto *b) { Sizes(b, 36'000); });
BENCHMARK(BM_UP5B_TextToXml)->Apply([](auto *b) { Sizes(b, 36'000); });
BENCHMARK(BM_800I_XmlToText)->Apply([](auto *b) { Sizes(b, 1'000); });

}  // namespace
