// Tokenizing time against report size: a generated report of n records.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/tokenizer.h"

namespace {

using quarnxml::Context;

// A form-shaped report whose body lines give one record each: rows with
// attributes alternating with texts in elements without attributes.
std::vector<std::string> Report(int records) {
    std::vector<std::string> lines;
    // The eight frame lines and records - 3 body lines make records + 5 in all, so this reserve
    // covers them without regrowth.
    lines.reserve(static_cast<std::size_t>(records) + 8);
    lines.push_back("<?xml version=\"1.0\" encoding=\"windows-1251\"?>");
    lines.push_back("<Ф0409708 xmlns=\"urn:cbr-ru:rep0409708:v0.1.4.5\" ОтчДата=\"2016-01-01\">");
    lines.push_back("  <Составитель ВидОрг=\"КО\" КодОрг=\"1234\" СокрНаимен=\"Банк\">");
    lines.push_back("  </Составитель>");
    lines.push_back("  <Данные708>");
    // Counting from 3 leaves room for the three frame elements that carry attributes, so the node
    // count comes to `records`: for 10'000, i runs from 3 to 9'999 and adds 9'997 body lines.
    for (int i = 3; i < records; ++i) {
        const std::string n = std::to_string(i);
        if (i % 2)
            lines.push_back("    <Строка Код=\"" + n + "\" Сумма=\"" + n + ".00\" Признак=\"a &gt; b\"/>");
        else
            lines.push_back("    <Текст>Комментарий к строке " + n + "</Текст>");
    }
    lines.push_back("  </Данные708>");
    lines.push_back("  <ИнфПК ИмяПК=\"QUARN\"/>");
    lines.push_back("</Ф0409708>");
    return lines;
}

void Tokenize(benchmark::State &state, bool lookUp) {
    const int records = static_cast<int>(state.range(0));
    const std::vector<std::string> lines = Report(records);
    std::optional<Context> ctx;
    for (auto _ : state) {
        // Freeing the previous context and filling a new one stay off the clock, so each pass
        // times tokenizing from a fresh state.
        state.PauseTiming();
        ctx.reset();
        ctx.emplace();
        for (const std::string &l : lines) ctx->InputLines.Add(l);
        state.ResumeTiming();
        quarnxml::TokenizeXml(*ctx);
        // The lookup is timed too; its path is the element names joined without a separator.
        if (lookUp) benchmark::DoNotOptimize(ctx->XmlNodes.RecordsWithPathPrefix("Ф0409708Данные708Строка").size());
        benchmark::DoNotOptimize(ctx->XmlNodes.Count());
    }
    // ctx still holds the final pass here; another count marks the run as failed, since its times
    // would be set against the wrong size.
    if (ctx->XmlNodes.Count() != records) state.SkipWithError("unexpected record count");
    state.SetComplexityN(records);
    state.SetItemsProcessed(state.iterations() * records);
}

void BM_TokenizeXml(benchmark::State &state) { Tokenize(state, false); }
void BM_TokenizeXmlAndLookUp(benchmark::State &state) { Tokenize(state, true); }

// Complexity() fits a growth curve over the three sizes, from the N that Tokenize sets.
BENCHMARK(BM_TokenizeXml)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_TokenizeXmlAndLookUp)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
