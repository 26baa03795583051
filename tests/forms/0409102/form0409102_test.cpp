#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dispatch_table.h"
#include "forms/0409102/form0409102.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409102 {
namespace {

constexpr const char *kNs = "urn:cbr-ru:rep0409102:v1.0.4.3";

struct Variant {
    std::int32_t key;
    const FormDescriptor *form;
    const char *letters;
    const char *kind;
    const char *symbol;  // the one symbol of its own data section in kSections
};
const Variant kVariants[] = {
    {102, &kForm0409102, "GE", "Сводный по КО", "11101"},
    {1021, &kForm0409102ZJ, "ZJ", "Сводный по КО (по требованию ТУ)", "11102"},
    {1022, &kForm0409102JS, "JS", "Сводный по реорганизуемой КО", "11103"},
};
// Every variant's data section in one report: each variant reads its own.
constexpr const char *kSections =
    "BEGIN_FORM Ф_102 FULL\n\"11101\",\"1\",\"\",\"1\"\nEND_FORM Ф_102 0\n"
    "BEGIN_FORM F102D FULL\n\"11102\",\"1\",\"\",\"1\"\nEND_FORM F102D 0\n"
    "BEGIN_FORM F102R FULL\n\"11103\",\"1\",\"\",\"1\"\nEND_FORM F102R 0\n";

TEST(Form0409102, EveryFormCodeConvertsThroughItsVariant) {
    for (const Variant &v : kVariants) {
        const DispatchRow *row = FindDispatchRow(v.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->toXml, v.form) << v.key;
        for (const char *first : {"K", "F", "G"}) {
            const std::string code = first + std::string(v.letters);
            SCOPED_TRACE(code);
            const Conversion r =
                test::RunConversion(test::QuarnReport(code, "0409102", kNs, kSections, "01.04.2019"));
            ASSERT_EQ(r.code, "0") << r.message;
            EXPECT_EQ(test::DataLines(r.result, "<Данные102", "</Данные102>"),
                      std::string("<Данные102 Ид=\"1\">\n<ДоходыРасходы>\n<Символ КодСимвола=\"") + v.symbol +
                          "\" СуммаРуб=\"1\" Итого=\"1\" />\n</ДоходыРасходы>\n</Данные102>\n");
            EXPECT_NE(r.result.find(std::string(" ВидОтчета=\"") + v.kind + "\""), std::string::npos);
        }
    }
}

// The round trips write every symbol of the table, so the shared harness
// cannot tell a lost amount from an added zero: here the amounts themselves.
TEST(Form0409102, RoundTripsKeepEveryAmountOfTheTablesSymbols) {
    // Text -> XML -> text: the amounts in place, "0" where a used column was empty.
    test::Trip trip;
    ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(test::LoadCase("0409102/fzj.txt").input, trip));
    EXPECT_TRUE(trip.back.starts_with("BEGIN_REPORT KZJ ")) << "an F code comes back as the K code of its variant";
    for (const char *line : {"\"11101\",\"1500\",\"0\",\"1500\"\r\n", "\"11102\",\"0\",\"0\",\"0\"\r\n"})
        EXPECT_NE(trip.back.find(line), std::string::npos) << line;

    // XML -> text -> XML: a Символ per symbol of the table, the report's amounts on its own.
    ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(test::LoadCase("0409102/symbols-zj.xml").input, trip));
    const std::vector<std::string> kept = {
        "<Символ КодСимвола=\"11101\" СуммаРуб=\"1500\" СуммаИнв=\"0\" Итого=\"1500\" />",
        "<Символ КодСимвола=\"11102\" СуммаРуб=\"5\" СуммаИнв=\"0\" Итого=\"5\" />",
        "<Символ КодСимвола=\"15101\" СуммаРуб=\"7\" Итого=\"15\" />",
        "<Символ КодСимвола=\"11105\" СуммаРуб=\"4\" СуммаИнв=\"0\" Итого=\"4&amp;5\" />",
        "<Символ КодСимвола=\"01000\" Итого=\"100\" />",
        "<Символ КодСимвола=\"81202\" Итого=\"1\" />",
    };
    for (const std::string &e : kept) EXPECT_NE(trip.back.find(e + "\r\n"), std::string::npos) << e;
    EXPECT_EQ(trip.back.find("КодСимвола=\"11121\""), std::string::npos);
    std::size_t symbols = 0;
    for (std::size_t p = trip.back.find("<Символ "); p != std::string::npos; p = trip.back.find("<Символ ", p + 1))
        ++symbols;
    EXPECT_EQ(symbols, 1765u);
}

}  // namespace
}  // namespace quarnxml::form0409102
