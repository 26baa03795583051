#include <gtest/gtest.h>

#include <string>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409603 {
namespace {

using test::ReplaceFirst;

// The report's last account, a non-resident NOSTRO one, with `more` further
// encumbrance rows after the one it has.
std::string WithContinuations(int more) {
    std::string rows;
    for (int i = 0; i < more; ++i) rows += "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"07\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"1\",\"\",\"P\"\r\n";
    return ReplaceFirst(test::LoadCase("0409603/603-trip.txt").input, "END_FORM F603M 0", rows + "END_FORM F603M 0");
}

TEST(Form0409603, AGroupHoldsAtMostTenThousandEncumbranceRows) {
    const Conversion full = test::RunConversion(WithContinuations(9999));
    EXPECT_EQ(full.code, "0") << full.message;
    const Conversion over = test::RunConversion(WithContinuations(10000));
    EXPECT_EQ(over.code, "-2222");
    EXPECT_EQ(over.message, "F603: a NOSTRO group holds at most 10000 encumbrance rows");
}

// ИдентификаторЛица joins a value 16 of three characters as the report holds
// them ("1&3", not its escaped text).
TEST(Form0409603, IdentifierPartOfThreeCharactersAsTheReportHoldsThem) {
    const std::string report = test::LoadCase("0409603/6033-new.txt").input;
    const Conversion r = test::RunConversion(ReplaceFirst(report, "\"12345678\",\"123\"", "\"12345678\",\"1&3\""));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_NE(r.result.find("ИдентификаторЛица=\"123456781&amp;3\""), std::string::npos);
}

}  // namespace
}  // namespace quarnxml::form0409603
