#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

// A value the XML cannot carry refuses the report instead of giving a
// document no parser reads; a tab passes.
TEST(TextToXml, RefusesBytesXmlCannotCarry) {
    const std::string report = test::LoadCase("0409024/report.txt").input;
    struct Case {
        const char *name;
        const char *code;
        const char *message;
    } cases[] = {
        {"ООО\x01Проверка", "-1", "в Quarn-file недопустимый символ с кодом 1"},
        {"ООО\x98Проверка", "-1", "в Quarn-file недопустимый символ с кодом 152"},
        {"ООО\tПроверка", "0", ""},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(test::ReplaceFirst(report, "ООО Проверка", c.name));
        EXPECT_EQ(r.code, c.code) << c.message;
        EXPECT_EQ(r.message, c.message);
    }
}

}  // namespace
}  // namespace quarnxml
