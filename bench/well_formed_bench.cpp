// The well-formedness check every XML result passes, alone, on the XML of the
// text-to-XML benchmarks at their sizes: bench/run.sh sets its time beside
// the conversion's, of which it is a part.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/report_gen.h"
#include "core/well_formed.h"
#include "quarnxml/convert.hpp"

namespace {

// Converts the text once, before the clock starts, and then times only the check over that one
// result.
void Run(benchmark::State &state, const std::string &report) {
    const quarnxml::Conversion xml = quarnxml::Convert({}, report);
    if (xml.code != "0") {
        state.SkipWithError("the text report does not convert");
        // After SkipWithError this loop makes no passes; it only lets the state start and finish
        // before the return.
        for (auto _ : state) {}
        return;
    }
    for (auto _ : state) quarnxml::CheckWellFormedXml(xml.result);
    // Throughput counts the bytes of the XML that is checked, not those of the text report it came
    // from.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(xml.result.size()));
    state.counters["xml_MiB"] = static_cast<double>(xml.result.size()) / (1024.0 * 1024.0);
}

void BM_Gate_0409024_TextToXml(benchmark::State &state) {
    Run(state, quarnxml::bench::Report024Text(static_cast<int>(state.range(0))));
}
void BM_Gate_0409708_TextToXml(benchmark::State &state) {
    Run(state, quarnxml::bench::Report708Text(static_cast<int>(state.range(0))));
}
void BM_Gate_0409250_TextToXml(benchmark::State &state) {
    Run(state, quarnxml::bench::Report250Text(static_cast<int>(state.range(0))));
}

void BM_Gate_UP4_TextToXml(benchmark::State &state) {
    Run(state, quarnxml::bench::ReportUP4Text(static_cast<int>(state.range(0))));
}
void BM_Gate_UP5B_TextToXml(benchmark::State &state) {
    Run(state, quarnxml::bench::ReportUP5BText(static_cast<int>(state.range(0))));
}

// Three sizes a factor of ten apart, by integer division: 36'000 gives 360, 3'600 and 36'000. With
// UseRealTime, wall clock and not CPU time decides the iteration count and the rates.
void Sizes(benchmark::internal::Benchmark *b, int largest) {
    b->Arg(largest / 100)->Arg(largest / 10)->Arg(largest)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Apply passes only the benchmark, so each lambda supplies the largest size for its form.
BENCHMARK(BM_Gate_0409024_TextToXml)->Apply([](auto *b) { Sizes(b, 100'000); });
BENCHMARK(BM_Gate_0409708_TextToXml)->Apply([](auto *b) { Sizes(b, 1'000'000); });
BENCHMARK(BM_Gate_0409250_TextToXml)->Apply([](auto *b) { Sizes(b, 1'000); });
BENCHMARK(BM_Gate_UP4_TextToXml)->Apply([](auto *b) { Sizes(b, 36'000); });
BENCHMARK(BM_Gate_UP5B_TextToXml)->Apply([](auto *b) { Sizes(b, 36'000); });

}  // namespace
