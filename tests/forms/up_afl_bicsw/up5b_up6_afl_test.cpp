/*
 * Checks forms UP6 and AFL at the edges of what their converters accept. One test asks the
 * dispatch table for a converter in each direction; the other takes a corpus report per form as
 * text and as XML, changes one spot at a time, and collects each altered input with the code and
 * message it must give. The collected cases are checked together at the end.
 */
#include <gtest/gtest.h>

#include "core/dispatch_table.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using test::ReplaceFirst;

TEST(FormsUP5BUP6AFL, KeysReachTheirConvertersBothWays) {
    for (std::int32_t key : {6666, 51}) {
        EXPECT_NE(ConverterOf(key, Direction::ToXml), nullptr) << key;
        EXPECT_NE(ConverterOf(key, Direction::ToText), nullptr) << key;
    }
}

TEST(FormsUP5BUP6AFL, VersionAndDateEdges) {
    const char *lateText = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *noVersion = "в Quarn-file отсутствует версия МетаДанных";
    const char *lateXml = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    std::vector<test::Outcome> cases;
    // Each pair of dates is one day apart: 31.12.2015 must be refused with "-1", 01.01.2016 must
    // convert with "0".
    struct Form {
        const char *text, *xml, *code, *ns, *otherNs, *floorBefore, *floor, *isoBefore, *isoFloor, *refusal;
    } forms[] = {
        {"UP6/report.txt", "UP6/regulator.xml", "KFK", "repUP6:v1.3.4.5", "repUP6:v1.2.4.5", "31.12.2015",
         "01.01.2016", "2015-12-31", "2016-01-01", "версии МетаДанных<>urn:cbr-ru:repUP6:v1.3.4.5"},
        {"AFL/report.txt", "AFL/regulator.xml", "KHC", "repAFL:v1.1.4.5", "repAFL:v1.0.4.5", "31.12.2015",
         "01.01.2016", "2015-12-31", "2016-01-01", "версии МетаДанных<>urn:cbr-ru:repAFL:v1.1.4.5"},
    };
    for (const Form &f : forms) {
        const std::string text = test::LoadCase(f.text).input, xml = test::LoadCase(f.xml).input;
        // Searching with the form code in front ties the change to that spot, not to an equal date
        // elsewhere: "KFK 01.04.2019" becomes "KFK 31.12.2015".
        const std::string date = std::string(f.code) + " 01.04.2019";
        cases.push_back({ReplaceFirst(text, date, std::string(f.code) + " " + f.floorBefore), "-1", lateText});
        cases.push_back({ReplaceFirst(text, date, std::string(f.code) + " " + f.floor), "0", ""});
        cases.push_back({ReplaceFirst(text, f.ns, f.otherNs), "-1", noVersion});
        // Shared by both rows, so a form whose XML has another date needs its own field.
        const std::string isoDate = "ОтчДата=\"2019-04-01\"";
        cases.push_back({ReplaceFirst(xml, isoDate, "ОтчДата=\"" + std::string(f.isoBefore) + "\""), "-1", lateXml});
        cases.push_back({ReplaceFirst(xml, isoDate, "ОтчДата=\"" + std::string(f.isoFloor) + "\""), "0", ""});
        cases.push_back({ReplaceFirst(xml, f.ns, f.otherNs), "-1", f.refusal});
    }
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml
