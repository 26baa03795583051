#include <gtest/gtest.h>

#include "core/dispatch_table.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using test::ReplaceFirst;

TEST(FormsUP5BUP6AFL, KeysReachTheirConvertersBothWays) {
    for (std::int32_t key : {4450, 6666, 51}) {
        EXPECT_NE(ConverterOf(key, Direction::ToXml), nullptr) << key;
        EXPECT_NE(ConverterOf(key, Direction::ToText), nullptr) << key;
    }
}

TEST(FormsUP5BUP6AFL, VersionAndDateEdges) {
    const char *lateText = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *noVersion = "в Quarn-file отсутствует версия МетаДанных";
    const char *lateXml = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    struct Form {
        const char *text, *xml, *ns, *otherNs, *refusal;
        const char *date, *before, *floor;  // text: DD.MM.YYYY after the form code
        const char *isoDate, *isoBefore, *isoFloor;
    } forms[] = {
        {"UP5B/report.txt", "UP5B/regulator.xml", "repUP5B:v1.1.4.5", "repUP5B:v1.2.4.5",
         "версии МетаДанных<>urn:cbr-ru:repUP5B:v1.0.4.5", "KWL 01.10.2016", "KWL 31.07.2016", "KWL 01.08.2016",
         "2016-10-01", "2016-07-31", "2016-08-01"},
        {"UP5B/regulator-v10.xml", "UP5B/regulator-v10.xml", "", "", "", "", "", "", "2016-10-01", "2016-07-31",
         "2016-08-01"},
        {"UP6/report.txt", "UP6/regulator.xml", "repUP6:v1.3.4.5", "repUP6:v1.2.4.5",
         "версии МетаДанных<>urn:cbr-ru:repUP6:v1.3.4.5", "KFK 01.04.2019", "KFK 31.12.2015", "KFK 01.01.2016",
         "2019-04-01", "2015-12-31", "2016-01-01"},
        {"AFL/report.txt", "AFL/regulator.xml", "repAFL:v1.1.4.5", "repAFL:v1.0.4.5",
         "версии МетаДанных<>urn:cbr-ru:repAFL:v1.1.4.5", "KHC 01.04.2019", "KHC 31.12.2015", "KHC 01.01.2016",
         "2019-04-01", "2015-12-31", "2016-01-01"},
    };
    std::vector<test::Outcome> cases;
    for (const Form &f : forms) {
        const std::string xml = test::LoadCase(f.xml).input;
        const std::string isoDate = "ОтчДата=\"" + std::string(f.isoDate) + "\"";
        cases.push_back({ReplaceFirst(xml, isoDate, "ОтчДата=\"" + std::string(f.isoBefore) + "\""), "-1", lateXml});
        cases.push_back({ReplaceFirst(xml, isoDate, "ОтчДата=\"" + std::string(f.isoFloor) + "\""), "0", ""});
        if (*f.ns == '\0') continue;
        const std::string text = test::LoadCase(f.text).input;
        cases.push_back({ReplaceFirst(text, f.date, f.before), "-1", lateText});
        cases.push_back({ReplaceFirst(text, f.date, f.floor), "0", ""});
        cases.push_back({ReplaceFirst(text, f.ns, f.otherNs), "-1", noVersion});
        cases.push_back({ReplaceFirst(xml, f.ns, f.otherNs), "-1", f.refusal});
    }
    // A root of another name holds no namespace of the form.
    const std::string up5 = test::LoadCase("UP5B/regulator.xml").input;
    cases.push_back({ReplaceFirst(ReplaceFirst(up5, "<ФUP5B ", "<ФUP5 "), "</ФUP5B>", "</ФUP5>"), "-1",
                     "версии МетаДанных<>urn:cbr-ru:repUP5B:v1.0.4.5"});
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml
