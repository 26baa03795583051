// Forms whose XML-to-text direction is the shared template: the template
// reads only the structure of form 0409708, so of these forms' own XML a
// round trip keeps the frame and the no-data element.
#include <gtest/gtest.h>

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
        const Conversion text = test::RunConversion(xml.result);
        ASSERT_EQ(text.code, "0") << text.message;
        const Conversion back = test::RunConversion(test::OemToAnsi(text.result));
        ASSERT_EQ(back.code, "0") << back.message;
        EXPECT_EQ(test::LinesWith(back.result, "<НетДанных "), test::LinesWith(xml.result, "<НетДанных "));
        EXPECT_EQ(test::LinesWith(back.result, "<ИнфПК "), test::LinesWith(xml.result, "<ИнфПК "));
        EXPECT_EQ(test::LinesWith(back.result, "Периодичность="), test::LinesWith(xml.result, "Периодичность="));
    }
}

}  // namespace
}  // namespace quarnxml
