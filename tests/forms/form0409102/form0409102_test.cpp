/*
 * Runs one text report, holding the data sections of three variants at once, under nine form codes
 * and checks that each code yields its own variant's data. The dispatch row found by key must
 * point at the variant's descriptor. The conversion is then compared with the symbol and report
 * kind listed for that variant, so a mix-up shows in the row or in the XML.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/dispatch_table.h"
#include "forms/form0409102/form0409102.h"
#include "support/fixtures.h"
#include "support/reports.h"

namespace quarnxml {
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
        // Each first letter is joined to the variant's letters, so GE is tried as KGE, FGE and
        // GGE.
        for (const char *first : {"K", "F", "G"}) {
            const std::string code = first + std::string(v.letters);
            SCOPED_TRACE(code);
            const Conversion r =
                test::RunConversion(test::QuarnReport(code, "0409102", kNs, kSections, "01.04.2019"));
            ASSERT_EQ(r.code, "0") << r.message;
            // The comparison is exact, so a line from a neighbouring section fails it: under KGE
            // the one symbol allowed is 11101, and 11102 or 11103 would be extra.
            EXPECT_EQ(test::DataLines(r.result, "<Данные102", "</Данные102>"),
                      std::string("<Данные102 Ид=\"1\">\n<ДоходыРасходы>\n<Символ КодСимвола=\"") + v.symbol +
                          "\" СуммаРуб=\"1\" Итого=\"1\" />\n</ДоходыРасходы>\n</Данные102>\n");
            EXPECT_NE(r.result.find(std::string(" ВидОтчета=\"") + v.kind + "\""), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace quarnxml
