// Forms whose XML-to-text direction runs the shared template: a no-data
// report keeps its no-data element, software information and periodicity on
// a round trip.
#include <gtest/gtest.h>

#include "core/text.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

TEST(TemplateMembers, NoDataReportsSurviveARoundTrip) {
    for (const char *form : {"0409257", "0409258", "0409714", "0409715", "0409801"}) {
        SCOPED_TRACE(form);
        const Conversion xml = test::RunConversion(test::LoadCase(std::string(form) + "/nodata.txt").input);
        ASSERT_EQ(xml.code, "0") << xml.message;
        test::Trip trip;
        ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(xml.result, trip));
        EXPECT_EQ(test::LinesWith(trip.back, "<НетДанных "), test::LinesWith(xml.result, "<НетДанных "));
        EXPECT_EQ(test::LinesWith(trip.back, "<ИнфПК "), test::LinesWith(xml.result, "<ИнфПК "));
        EXPECT_EQ(test::LinesWith(trip.back, "Периодичность="), test::LinesWith(xml.result, "Периодичность="));
    }
}

// The no-data line copies up to 252 characters of the explanation, counted
// as the report holds them: a quote there is escaped like any value's and
// counts as the one character it is, however the XML spells it.
TEST(TemplateMembers, NoDataTextKeepsItsQuotes) {
    const std::string xml = test::LoadCase("0409024/template.xml").input;
    const std::string head = "Нет \"данных\" «за» ~^ период ";
    const std::string written = "Нет ~^данных~^ ~^за~^ ~~^ период ";
    // Past 252 bytes once its quotes are escaped, not past 252 characters.
    const std::string fill(249 - ReplaceAll(head, "\"", "&quot;").size(), 'x');
    // The 252nd character a quote.
    const std::string toCut(251 - head.size(), 'x');
    struct Case {
        std::string text, value;
    } cases[] = {
        {head + "конец", written + "конец"},
        {head + fill + "&quot;конец", written + fill + "~^конец"},
        {head + toCut + "&#34;конец", written + toCut + "~^"},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(
            test::ReplaceFirst(xml, "Деятельность в отчетном периоде не велась", c.text));
        ASSERT_EQ(r.code, "0") << r.message;
        const std::string section = test::Between(test::OemToAnsi(r.result), "BEGIN_FORM F024_FTX4", "END_FORM");
        EXPECT_EQ(test::LinesWith(section, "\"2\","), "\"2\",\"" + c.value + "\",\"3\",\"1\",\"\"\n") << c.text;
    }
}

}  // namespace
}  // namespace quarnxml
