/*
 * Runs corpus reports of form 0409404 through the converter and checks the code, message or output
 * that comes back. The tests load their own input and share no state, so their order is free.
 * Broken or edge inputs are made by replacing exact fragments of a corpus report, so a change to
 * that report can require a change here.
 */
#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409404 {
namespace {

using test::Between;
using test::ReplaceFirst;

// Text to XML to text keeps both tables line for line.
TEST(Form0409404, TextRoundTripKeepsItsData) {
    const std::string report = test::LoadCase("0409404/report.txt").input;
    test::Trip trip;
    // A fatal failure inside the helper ends only the helper; the macro stops this test too,
    // before it reads a trip that was not filled.
    ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(report, trip));
    const std::string &text = trip.back;
    for (const char *section : {"F404_1", "F404_2"}) {
        const std::string begin = std::string("BEGIN_FORM ") + section + " FULL";
        const std::string end = std::string("END_FORM ") + section + " 0";
        // Two missing tables would compare equal as empty strings, so the source must hold the
        // table first.
        ASSERT_FALSE(Between(report, begin, end).empty()) << section;
        EXPECT_EQ(Between(text, begin, end), Between(report, begin, end));
    }
}

// An empty table, or one whose end line has no begin line, writes no
// section element; the other table stands alone.
TEST(Form0409404, EmptyTableWritesNoSection) {
    const std::string report = test::LoadCase("0409404/report.txt").input;
    const std::string body = Between(report, "BEGIN_FORM F404_1 FULL", "END_FORM F404_1 0");
    for (const std::string &input : {ReplaceFirst(report, body, "BEGIN_FORM F404_1 FULL\r\nEND_FORM F404_1 0"),
                                     ReplaceFirst(report, "BEGIN_FORM F404_1 FULL\r\n", "")}) {
        // A replacement that changed nothing would leave both tables filled.
        ASSERT_NE(input, report);
        const Conversion r = test::RunConversion(input);
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_EQ(r.result.find("<Раздел1"), std::string::npos);
        EXPECT_NE(r.result.find("<Данные404 Ид=\"1\">\r\n<Раздел2 КолСтрокРаздДанные=\"1\">"), std::string::npos);
    }
}

TEST(Form0409404, FloorsAndRefusals) {
    const std::string text = test::LoadCase("0409404/report.txt").input;
    const std::string xml = test::LoadCase("0409404/regulator.xml").input;
    // The floor is tested on both sides from XML: 2016-01-01 converts, 2015-12-31 does not.
    const test::Outcome cases[] = {
        {ReplaceFirst(text, "KPB 01.01.2016", "KPB 31.12.2015"), "-1",
         "в Quarn-file несовпадение версии МетаДанных и даты отчетности"},
        {ReplaceFirst(text, "v0.1.4.5", "v0.1.4.6"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {ReplaceFirst(xml, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2016-01-01\""), "0", ""},
        {ReplaceFirst(xml, "ОтчДата=\"2019-04-01\"", "ОтчДата=\"2015-12-31\""), "-1",
         "в XML-file несовпадение версии МетаДанных и даты отчетности"},
        {ReplaceFirst(xml, "v0.1.4.5", "v0.1.4.6"), "-1", "версии МетаДанных<>urn:cbr-ru:rep0409404:v0.1.4.5"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409404
