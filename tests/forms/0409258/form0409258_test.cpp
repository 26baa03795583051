#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409258 {
namespace {

// The data sections of a report after a trip through XML and back.
test::QuarnSections Back(const std::string &sections) {
    test::Trip trip;
    test::ThereAndBack(test::QuarnReport("KXM", "0409258", "urn:cbr-ru:rep0409258:v0.1.4.5", sections), trip);
    return test::DataSections(test::ReadQuarnSections(trip.back));
}

// A territory that holds nothing comes back as its code alone, before the
// total after it; an empty reference figure gives no line, and the period
// section is written only with a value.
TEST(Form0409258, TerritoriesTotalsAndReferenceFigures) {
    test::QuarnSections back = Back(
        "BEGIN_FORM F258_2 FULL\n"
        "\"1\",\"77\",\"\",\"\",\"\",\"5\",\"\",\"\"\n"
        "\"2\",\"\",\"\",\"\",\"Итого по кредитной организации\",\"1\",\"2\",\"3\"\n"
        "END_FORM F258_2 0\n"
        "BEGIN_FORM SPR_258 FULL\n\"KR\",\"\",\"7\"\nEND_FORM SPR_258 0\n");
    EXPECT_EQ(back["F258_2"], (std::vector<test::QuarnRow>{
                                  {"", "77"}, {"", "", "", "", "Итого по кредитной организации", "1", "2", "3"}}));
    EXPECT_EQ(back["SPR_258"], (std::vector<test::QuarnRow>{{"KR", "", "7"}}));
    EXPECT_FALSE(back.contains("PERIOD_XM"));
}

}  // namespace
}  // namespace quarnxml::form0409258
