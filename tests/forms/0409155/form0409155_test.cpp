#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409155 {
namespace {

using test::ReplaceFirst;

// Rows with empty values come back, text to XML to text, with each value in
// its column: XML to text places the attributes by name.
TEST(Form0409155, EmptyValuesComeBackInTheirColumns) {
    const std::string report = test::LoadCase("0409155/report-v1.txt").input;
    test::Trip trip;
    ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(report, trip));
    const std::string &text = trip.back;
    for (const char *line : {
             R"("со сроком более 1 года","500","","50","","","","7","","","","","","","1.1")",
             R"("со сроком более 1 года","300","300","","","","","","","","","","","","3.1")",
             R"("7.4.1","Портфель ипотечных гарантий","100","100","","","","","","","","","","","","1","1","")",
             R"("иностранная валюта","100","","80","","1.1")",
             R"("2","0","Депозитарий Б","7701234567","045-23456","20","2000","","0")",
         }) {
        ASSERT_NE(report.find(line), std::string::npos) << line;
        EXPECT_NE(text.find(std::string(line) + "\r\n"), std::string::npos) << line;
    }
    // Every Расшифровка comes back as a line, numbered through the section (rows 1, 1.1 and 3 before it).
    EXPECT_EQ(test::LinesWith(text, "\"3.1\",\""),
              "\"3.1\",\"Гарантия АО ~^Строй~^;срок до 2019 года\",\"4\",\"1\",\"\"\n");
}

TEST(Form0409155, FloorsAndRefusals) {
    const std::string v1 = test::LoadCase("0409155/report-v1.txt").input;
    const std::string v0 = test::LoadCase("0409155/report-v0.txt").input;
    const std::string xml1 = test::LoadCase("0409155/regulator-v1.xml").input;
    const std::string xml0 = test::LoadCase("0409155/regulator-v0.xml").input;
    const char *dates = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *xmlDates = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    const test::Outcome cases[] = {
        {v1, "0", ""},  // dated 01.02.2017
        {ReplaceFirst(v1, "KLE 01.02.2017", "KLE 31.01.2017"), "-1", dates},
        {v0, "0", ""},  // dated 02.01.2015
        {ReplaceFirst(v0, "KLE 02.01.2015", "KLE 01.01.2015"), "-1", dates},
        // v1.0.4.5 is no older version: its floor holds whatever v0.1.4.2 admits.
        {ReplaceFirst(v1, "KLE 01.02.2017", "KLE 02.01.2015"), "-1", dates},
        {ReplaceFirst(v1, "v1.0.4.5", "v1.0.4.6"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {ReplaceFirst(xml1, "ОтчДата=\"2017-04-01\"", "ОтчДата=\"2017-02-01\""), "0", ""},
        {ReplaceFirst(xml1, "ОтчДата=\"2017-04-01\"", "ОтчДата=\"2017-01-31\""), "-1", xmlDates},
        {xml0, "0", ""},  // dated 2015-01-02
        {ReplaceFirst(xml0, "ОтчДата=\"2015-01-02\"", "ОтчДата=\"2015-01-01\""), "-1", xmlDates},
        {ReplaceFirst(xml1, "v1.0.4.5", "v1.0.4.6"), "-1",
         "версии МетаДанных<>urn:cbr-ru:rep0409155:v0.1.4.2  или v1.0.4.5"},
        // The namespace is xmlns's value, not another attribute's.
        {ReplaceFirst(xml1, "xmlns=\"urn:cbr-ru:rep0409155:v1.0.4.5\"",
                      "В=\"urn:cbr-ru:rep0409155:v1.0.4.5\" xmlns=\"urn:x\""),
         "-1", "версии МетаДанных<>urn:cbr-ru:rep0409155:v0.1.4.2  или v1.0.4.5"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409155
