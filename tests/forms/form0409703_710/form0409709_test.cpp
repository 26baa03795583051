/*
 * Checks which directions four neighbouring keys convert in, then how form 0409709 treats its
 * version and report date at the limits. The second test takes one sound text and one sound XML
 * report, changes a single spot in each case and compares code and message.
 */
#include <gtest/gtest.h>

#include "core/dispatch_table.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using test::ReplaceFirst;

TEST(Forms0409703To710, KeysReachTheirConverters) {
    struct Case {
        std::int32_t key;
        bool toText;
    } cases[] = {{703, true}, {706, false}, {709, true}, {710, true}};
    for (const Case &c : cases) {
        // The second check also fails when a converter turns up where none is expected: 706 must
        // have no way back to text.
        EXPECT_NE(ConverterOf(c.key, Direction::ToXml), nullptr) << c.key;
        EXPECT_EQ(ConverterOf(c.key, Direction::ToText) != nullptr, c.toText) << c.key;
    }
}

TEST(Form0409709, VersionAndDateEdgesBothWays) {
    const std::string text = test::LoadCase("0409709/report.txt").input;
    const std::string xml = test::LoadCase("0409709/regulator.xml").input;
    // Both directions share one floor, and the floor day itself is accepted: 31.12.2015 is
    // refused, 01.01.2016 converts.
    const test::Outcome cases[] = {
        {ReplaceFirst(text, "KNO 01.04.2019", "KNO 31.12.2015"), "-1",
         "в Quarn-file несовпадение версии МетаДанных и даты отчетности"},
        {ReplaceFirst(text, "KNO 01.04.2019", "KNO 01.01.2016"), "0", ""},
        {ReplaceFirst(text, "v0.1.4.4", "v0.1.4.5"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {ReplaceFirst(xml, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2015-12-31\""), "-1",
         "в XML-file несовпадение версии МетаДанных и даты отчетности"},
        {ReplaceFirst(xml, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2016-01-01\""), "0", ""},
        {ReplaceFirst(xml, "\n xmlns=\"urn:cbr-ru:rep0409709:v0.1.4.4\"", "\n xmlns=\"urn:cbr-ru:rep0409709:v0.1.4.5\""),
         "-1", "версии МетаДанных<>urn:cbr-ru:rep0409709:v0.1.4.4"},
        // Read by name: the first word of xmlns passes, the whole value is checked after assembly.
        {ReplaceFirst(xml, "v0.1.4.4\"\r\n", "v0.1.4.4 x\"\r\n"), "-1", "в XML-file отсутствует версия МетаДанных"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml
