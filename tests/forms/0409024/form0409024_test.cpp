#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409024 {
namespace {

// The F024B lines of a report, after a trip through XML and back.
std::vector<test::QuarnRow> AuditLinesBack(const std::string &lines) {
    test::Trip trip;
    test::ThereAndBack(test::QuarnReport("KME", "0409024", "urn:cbr-ru:rep0409024:v0.1.4.5",
                                         "BEGIN_FORM F024B FULL\n" + lines + "END_FORM F024B 0\n"),
                       trip);
    return test::ReadQuarnSections(trip.back)["F024B"];
}

test::QuarnRow Row(std::vector<std::string> values) {
    values.resize(21);
    return values;
}

// Blocks are told apart by the order of their elements: a main line with or
// without its period, continuation lines one after another, each of the
// group of the main line before it.
TEST(Form0409024, ContractBlocksComeBackLineByLine) {
    const std::string lines =
        "\"7\",\"ООО Аудит\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"Годовая\",\"12 договор\",\"\",\"\","
        "\"01.03.2018\",\"\",\"Прим\",\"3\",\"1\",\"\"\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"2019\",\"\",\"\",\"\",\"\",\"3\",\"0\",\"1\"\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"2020\",\"\",\"\",\"\",\"\",\"3\",\"0\",\"1\"\n"
        "\"7\",\"\",\"\",\"\",\"\",\"\",\"01.02.2010\",\"СРО\",\"\",\"\",\"\",\"\",\"\",\"2018\",\"\",\"\",\"\",\"\","
        "\"5\",\"1\",\"\"\n";
    EXPECT_EQ(AuditLinesBack(lines),
              (std::vector<test::QuarnRow>{
                  Row({"7", "ООО Аудит", "", "", "", "", "", "", "", "", "", "Годовая", "12", "", "", "01.03.2018", "",
                       "Прим", "2", "1"}),
                  Row({"7", "", "", "", "", "", "", "", "", "", "", "", "", "2019", "", "", "", "", "2", "0", "1"}),
                  Row({"7", "", "", "", "", "", "", "", "", "", "", "", "", "2020", "", "", "", "", "2", "0", "1"}),
                  Row({"7", "", "", "", "", "", "01.02.2010", "СРО", "", "", "", "", "", "2018", "", "", "", "", "5",
                       "1"}),
              }));
}

}  // namespace
}  // namespace quarnxml::form0409024
