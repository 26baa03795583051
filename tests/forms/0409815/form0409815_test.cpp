/*
 * Runs the consolidated and non-consolidated variants of form 0409815 through the converter in
 * both directions. The non-consolidated text report is derived from the consolidated corpus file
 * by replacing its codes, section names and report kind, so both variants carry the same table.
 * The refusal cases change one detail of an accepted report and expect an exact code and message.
 */
#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409815 {
namespace {

using test::Between;
using test::ReplaceFirst;

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would insert without end.
std::string ReplaceEvery(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t p = text.find(from); p != std::string::npos; p = text.find(from, p + to.size()))
        text.replace(p, from.size(), to);
    return text;
}

// The consolidated report as the non-consolidated variant.
std::string AsNonConsolidated(const std::string &report) {
    std::string s = ReplaceEvery(report, "PM", "VO");
    // The blank after the name matches both the BEGIN_FORM and END_FORM lines but not a name that
    // goes on, such as F815_1S.
    s = ReplaceEvery(s, "F815_1 ", "F815_1S ");
    s = ReplaceEvery(s, "F815_2 ", "F815_2S ");
    return ReplaceFirst(s, "\"Консолидированный отчет\"", "\"Неконсолидированный отчет\"");
}

// Text to XML to text keeps the table, its headings and the retrospective,
// in both variants.
TEST(Form0409815, TextRoundTripKeepsItsData) {
    const std::string consolidated = test::LoadCase("0409815/consolidated.txt").input;
    const std::pair<std::string, const char *> variants[] = {{consolidated, ""},
                                                             {AsNonConsolidated(consolidated), "S"}};
    for (const auto &[report, suffix] : variants) {
        SCOPED_TRACE(suffix);
        test::Trip trip;
        // A failed trip ends the test here, before the sections of an unfilled trip are compared.
        ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(report, trip));
        const std::string &text = trip.back;
        for (const std::string name : {"F815_1", "F815_2"}) {
            const std::string section = name + suffix;
            const std::string begin = "BEGIN_FORM " + section + " FULL", end = "END_FORM " + section + " 0";
            // Without this check two empty texts would compare as equal.
            ASSERT_FALSE(Between(report, begin, end).empty()) << section;
            EXPECT_EQ(Between(text, begin, end), Between(report, begin, end));
        }
        // Here the variant letter stands before _FTX4, as in F815S_FTX4, not at the end as in
        // F815_1S.
        EXPECT_NE(text.find(std::string("BEGIN_FORM F815") + suffix + "_FTX4 FULL"), std::string::npos);
    }
}

// The variant is the header line's: a data line whose characters 15 and 16
// spell the other variant's letters changes nothing.
TEST(Form0409815, VariantComesFromTheHeaderLine) {
    const std::string report = test::LoadCase("0409815/consolidated.txt").input;
    const std::string line = "\"[81501.1]\",\"Денежные средства\"";
    // The quoted code and the comma take 12 characters, the next quote and the x two more, so VO
    // lands on characters 15 and 16, where "BEGIN_REPORT KPM" has PM.
    const std::string tricky = ReplaceFirst(report, line, "\"[81501.1]\",\"xVO средства\"");
    ASSERT_NE(tricky, report);
    const Conversion r = test::RunConversion(tricky);
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_NE(r.result.find("НаименСтатьи=\"xVO средства\""), std::string::npos);

    // The header's F code of the same variant.
    const Conversion f = test::RunConversion(ReplaceFirst(report, "BEGIN_REPORT KPM", "BEGIN_REPORT FPM"));
    ASSERT_EQ(f.code, "0") << f.message;
    EXPECT_EQ(Between(f.result, "<Данные815", "</Данные815 >"),
              Between(test::RunConversion(report).result, "<Данные815", "</Данные815 >"));
}

TEST(Form0409815, FloorsAndRefusals) {
    const std::string text = test::LoadCase("0409815/consolidated.txt").input;
    const std::string xml = test::LoadCase("0409815/regulator.xml").input;
    // 1 January 2016 is the first accepted day in both directions, so the day before is refused.
    // An empty ПризнакСтатьи leaves two blanks in the message, where the value would stand.
    const test::Outcome cases[] = {
        {ReplaceFirst(text, "KPM 01.01.2016", "KPM 31.12.2015"), "-1",
         "в Quarn-file несовпадение версии МетаДанных и даты отчетности"},
        {ReplaceFirst(AsNonConsolidated(text), "KVO 01.01.2016", "KVO 31.12.2015"), "-1",
         "в Quarn-file несовпадение версии МетаДанных и даты отчетности"},
        {ReplaceFirst(text, "v0.2.4.5", "v0.1.4.5"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {ReplaceFirst(xml, "ОтчДата=\"2019-01-01\"", "ОтчДата=\"2016-01-01\""), "0", ""},
        {ReplaceFirst(xml, "ОтчДата=\"2019-01-01\"", "ОтчДата=\"2015-12-31\""), "-1",
         "в XML-file несовпадение версии МетаДанных и даты отчетности"},
        {ReplaceFirst(xml, "v0.2.4.5", "v0.2.4.6"), "-1", "версии МетаДанных<>urn:cbr-ru:rep0409815:v0.2.4.5"},
        // An article's kind must be an integer.
        {ReplaceFirst(xml, "ПризнакСтатьи=\"2\"", "ПризнакСтатьи=\"x\""), "-1",
         "Ошибка преобразования строки x в число"},
        {ReplaceFirst(xml, "ПризнакСтатьи=\"2\"", "ПризнакСтатьи=\"\""), "-1",
         "Ошибка преобразования строки  в число"},
        // ... so text to XML refuses one that is none.
        {ReplaceFirst(text, "\"Денежные средства\",\"1\"", "\"Денежные средства\",\"x\""), "-1",
         "Ошибка преобразования строки x в число в строке 26"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409815
