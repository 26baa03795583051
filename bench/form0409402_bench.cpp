// Form 0409402 conversion time against report size: n records, and n
// correction records half of them linked in pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "core/conv2.h"

namespace {

std::string Values(int i) {
    const std::string n = std::to_string(i);
    return "\"0\",\"15.01.2019\",\"840\",\"" + n + ".00\",\"20100\",\"2\",\"1\",\"840\",\"\",\"\",\"\",\"\",\"" + n +
           "\",\"КО\",\"Получатель " + n + "\",\"контракт\",\"" + n + "\",\"\",\"\"";
}

// A text report. The pairs stay within what one section holds (10000).
std::string TextReport(int records) {
    std::string r = "BEGIN_REPORT KOA 01.02.2019 05.02.2019 10:00 01.01.2016 0012/0000 Банк\r\n"
                    "BEGIN_FORM REKW FULL\r\n\"BNK_REGN\",\"0012\"\r\nEND_FORM REKW 0\r\n"
                    "BEGIN_FORM F402 FULL\r\n";
    for (int i = 1; i <= records; ++i) r += Values(i) + "\r\n";
    r += "END_FORM F402 0\r\nBEGIN_FORM F402_DOP FULL\r\n";
    const int pairs = std::min(records / 4, 10000);
    for (int i = 1; i <= pairs; ++i) {
        r += "\"111\",\"" + std::to_string(2 * i) + "\"," + Values(i) + "\r\n";
        r += "\"121\",\"" + std::to_string(2 * i - 1) + "\"," + Values(i) + "\r\n";
    }
    for (int i = 2 * pairs; i < records; ++i) r += std::string(i % 2 ? "\"11\",\"\"," : "\"12\",\"\",") + Values(i) + "\r\n";
    r += "END_FORM F402_DOP 0\r\nBEGIN_FORM FTX\r\n\"Текст\"\r\nEND_FORM FTX 0\r\nEND_REPORT 0\r\n";
    return r;
}

std::string Record(int i) {
    const std::string n = std::to_string(i);
    return "<Запись РегнКОФил=\"12/" + std::to_string(i % 7) + "\" НомЗаписи=\"" + n +
           "\" ДатаОпер=\"2019-01-15\" КодВал=\"840\" СуммаПл=\"" + n + ".00\" ПримНазнПл=\"контракт/" + n + "\"/>\r\n";
}

// An XML report with as many link records as pairs, listed in reverse.
std::string XmlReport(int records) {
    std::string r = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
                    "<Ф0409402 xmlns=\"urn:any\" ОтчДата=\"2019-03-01\">\r\n<Составитель КодОрг=\"12\"/>\r\n"
                    "<Данные402 Ид=\"1\">\r\n<Раздел1>\r\n";
    for (int i = 1; i <= records; ++i) r += Record(i);
    const int pairs = records / 2;
    r += "</Раздел1>\r\n<Раздел1Аннулирующ>\r\n";
    for (int i = 1; i <= pairs; ++i) r += Record(i);
    r += "</Раздел1Аннулирующ>\r\n<Раздел1Уточняющ>\r\n";
    for (int i = 1; i <= pairs; ++i) r += Record(i);
    r += "</Раздел1Уточняющ>\r\n<Раздел1Связь>\r\n";
    for (int i = pairs; i >= 1; --i) r += Record(i);
    r += "</Раздел1Связь>\r\n</Данные402>\r\n<ИнфПК ИмяПК=\"QUARN\"/>\r\n</Ф0409402>\r\n";
    return r;
}

void Convert(benchmark::State &state, std::string (*report)(int)) {
    const int records = static_cast<int>(state.range(0));
    const std::string input = report(records);
    for (auto _ : state) {
        quarnxml::Context ctx;
        ctx.Today = {2026, 12, 27};
        const quarnxml::Conversion r = quarnxml::ConvertInContext(ctx, "", input);
        if (r.code != "0") state.SkipWithError(r.message.c_str());
        benchmark::DoNotOptimize(r.result.size());
    }
    state.SetComplexityN(records);
    state.SetItemsProcessed(state.iterations() * records);
}

void BM_Form0409402ToXml(benchmark::State &state) { Convert(state, TextReport); }
void BM_Form0409402ToText(benchmark::State &state) { Convert(state, XmlReport); }

BENCHMARK(BM_Form0409402ToXml)->Arg(10'000)->Arg(100'000)->Arg(400'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Form0409402ToText)->Arg(10'000)->Arg(100'000)->Arg(300'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
