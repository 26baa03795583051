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
    auto named = [&](const char *name) { return test::ReplaceFirst(report, "ООО Проверка", name); };
    const test::Outcome cases[] = {
        {named("ООО\x01Проверка"), "-1", "в Quarn-file недопустимый символ с кодом 1"},
        {named("ООО\x98Проверка"), "-1", "в Quarn-file недопустимый символ с кодом 152"},
        {named("ООО\tПроверка"), "0", ""},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml
