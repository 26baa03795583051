#include <gtest/gtest.h>

#include <algorithm>

#include "fuzz/settle.h"
#include "platform/codepage.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409818 {
namespace {

using test::Between;
using test::LinesWith;
using test::ReplaceFirst;

std::string Data(std::string_view xml) { return Between(xml, "<Данные818", "</Данные818 >"); }
std::size_t CountLines(std::string_view text, std::string_view part) {
    const std::string lines = LinesWith(text, part);
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
}

// XML to text to XML keeps the data element of either variant, sub-column
// amounts included.
TEST(Form0409818, XmlRoundTripKeepsItsData) {
    for (const char *name : {"0409818/tm-regulator.xml", "0409818/wo-regulator.xml"}) {
        SCOPED_TRACE(name);
        const std::string xml = test::LoadCase(name).input;
        test::Trip trip;
        ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(xml, trip));
        ASSERT_FALSE(Data(xml).empty());
        EXPECT_EQ(Data(trip.back), Data(xml));
        EXPECT_EQ(LinesWith(trip.back, "ВидОтчета="), LinesWith(xml, "ВидОтчета="));
    }
}

// The variant follows the form code of the text report and the report kind
// of the XML report.
TEST(Form0409818, VariantOfEitherDirection) {
    // A later line with "TM" at characters 15 and 16 leaves a WO report WO.
    const std::string wo = test::LoadCase("0409818/wo-report.txt").input;
    const Conversion r = test::RunConversion(ReplaceFirst(wo, "END_REPORT 0", "12345678901234TM\r\nEND_REPORT 0"));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_NE(r.result.find("КодКомпон=\"020\""), std::string::npos);

    const std::string xml = test::LoadCase("0409818/wo-regulator.xml").input;
    struct Case {
        const char *kind;
        const char *report;
        const char *section;  // the section the rows go to
    } cases[] = {
        {"НЕКОНСОЛИДИРОВАННЫЙ ОТЧЕТ", "BEGIN_REPORT KWO", "BEGIN_FORM F818_1S FULL"},
        {"Консолидированный отчет", "BEGIN_REPORT KTM", "BEGIN_FORM F818_1 FULL"},
    };
    for (const Case &c : cases) {
        const Conversion t = test::RunConversion(ReplaceFirst(xml, "Неконсолидированный отчет", c.kind));
        ASSERT_EQ(t.code, "0") << t.message;
        const std::string text = test::OemToAnsi(t.result);
        EXPECT_NE(text.find(c.section), std::string::npos) << c.kind;
        EXPECT_TRUE(text.starts_with(c.report)) << c.kind;
        // Both variants name the no-data section as the text-to-XML direction reads it.
        EXPECT_NE(text.find("BEGIN_FORM F818_FTX4 FULL"), std::string::npos);
    }
}

// Values 38 to 40 of a row hold its kind code; columns past 28 are refused
// rather than written over it, and each amount finds its own column.
TEST(Form0409818, ColumnsThatHaveNoPlaceAreRefused) {
    const std::string xml = test::LoadCase("0409818/tm-regulator.xml").input;
    std::string wide = xml;
    for (int i = 4; i <= 29; ++i)
        wide =
            ReplaceFirst(wide, "</ОписаниеКолонок>",
                         "<Колонка НомерКолонки=\"" + std::to_string(i) + "\" ПризнакКомпоненты=\"1\" КодКомпон=\"K" +
                             std::to_string(i) + "\" />\r\n</ОписаниеКолонок>");
    const test::Outcome cases[] = {
        {ReplaceFirst(xml, "<НомерКолонки НомерКолонки=\"3\">", "<НомерКолонки НомерКолонки=\"29\">"), "-1",
         "в XML-file номер колонки 29 вне 1-28"},
        {ReplaceFirst(xml, "<НомерКолонки НомерКолонки=\"3\">", "<НомерКолонки НомерКолонки=\"0\">"), "-1",
         "в XML-file номер колонки 0 вне 1-28"},
        {wide, "-1", "в XML-file в ОписаниеКолонок более 28 колонок"},
        {ReplaceFirst(xml, "<Подколонка НомерПодколон=\"2\"", "<Подколонка НомерПодколон=\"7\""), "-1",
         "в XML-file нет описания подколонки 2 колонки 2"},
        {ReplaceFirst(xml, "<НомерКолонки НомерКолонки=\"3\">", "<НомерКолонки НомерКолонки=\"\">"), "-1",
         "в XML-file элемент НомерКолонки с пустым атрибутом НомерКолонки"},
        // An amount of no described column would be lost on the way back.
        {ReplaceFirst(xml, "<Колонка НомерКолонки=\"3\"", "<Колонка "), "-1",
         "в XML-file элемент Колонка без атрибута НомерКолонки"},
    };
    test::ExpectOutcomes(cases);
}

// The text report need not keep sub-articles and sub-components where they
// belong; the XML still closes only what it opened.
TEST(Form0409818, MisplacedSubArticlesStayWellFormed) {
    const std::string text = test::LoadCase("0409818/tm-report.txt").input;
    const std::string rows =
        "BEGIN_FORM F818_1 FULL\r\n"
        "\"2018\",\"1\",\"3\",\"100\",\"\",\"Статья без подстатей\",\"\",\"\",\"1\",\"1\"\r\n"
        "\"2018\",\"2\",\"1\",\"200\",\"\",\"Статья\",\"\",\"\",\"2\",\"2\"\r\n"
        "\"2018\",\"2.1\",\"4\",\"210\",\"\",\"Подстатья без статьи\",\"\",\"\",\"3\",\"3\"\r\n"
        "END_FORM F818_1 0\r\n";
    std::string input = text.substr(0, text.find("BEGIN_FORM F818_1 FULL")) +
                        text.substr(text.find("END_FORM F818_1 0") + std::string("END_FORM F818_1 0\r\n").size());
    input = ReplaceFirst(input, "BEGIN_FORM SOD_TM FULL", rows + "BEGIN_FORM SOD_TM FULL");
    // A sub-component as the first component has no number to take.
    input = ReplaceFirst(input, "\"1\",\"1\",\"010\"", "\"1\",\"4\",\"010\"");
    const Conversion r = test::RunConversion(input);
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_TRUE(test::ElementsNested(r.result));
    EXPECT_EQ(LinesWith(r.result, "<Подстатьи"), "");
    EXPECT_EQ(LinesWith(r.result, "<НомерПодстроки НомерПодстатьи"), "");
    EXPECT_EQ(CountLines(Data(r.result), "<Строка"), 2u);
    EXPECT_EQ(CountLines(Data(r.result), "<НомерСтроки "), 2u);
    EXPECT_EQ(CountLines(Data(r.result), "</НомерСтроки>"), 2u);
}

// Components sort as texts: "10" before "2"; amounts keep their file places.
TEST(Form0409818, ComponentsInTextOrder) {
    const std::string text = test::LoadCase("0409818/wo-report.txt").input;
    const std::string input =
        ReplaceFirst(text, "\"2\",\"6\",\"020\",\"Собственные акции\"",
                     "\"2\",\"6\",\"020\",\"Собственные акции\"\r\n\"10\",\"1\",\"100\",\"Десятый\"");
    const Conversion r = test::RunConversion(ReplaceFirst(input, "\"400\",\"-20\"", "\"400\",\"-20\",\"7\""));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_EQ(LinesWith(r.result, "<Колонка"),
              "<Колонка НомерКолонки=\"1\" НомерКомпонВОтч=\"1\" ПризнакКомпоненты=\"1\" КодКомпон=\"010\" "
              "НаименКомпон=\"Уставный капитал\" />\n"
              "<Колонка НомерКолонки=\"2\" НомерКомпонВОтч=\"10\" ПризнакКомпоненты=\"1\" КодКомпон=\"100\" "
              "НаименКомпон=\"Десятый\" />\n"
              "<Колонка НомерКолонки=\"3\" НомерКомпонВОтч=\"2\" ПризнакКомпоненты=\"6\" КодКомпон=\"020\" "
              "НаименКомпон=\"Собственные акции\" />\n");
    const std::string firstRow = Between(r.result, "<НомерСтроки НомерСтр=\"1\">", "</НомерСтроки>");
    EXPECT_NE(firstRow.find("<НомерКолонки НомерКолонки=\"2\">\r\n<НомерПодколонки сумма=\"7\""), std::string::npos);
    EXPECT_NE(firstRow.find("<НомерКолонки НомерКолонки=\"3\">\r\n<НомерПодколонки сумма=\"-20\""), std::string::npos);
}

// A row holds the amounts of 28 columns and sub-columns: a text describing
// more is refused rather than written as an XML that does not come back.
TEST(Form0409818, TextOfMoreColumnsThanARowHoldsIsRefused) {
    const std::string text = test::LoadCase("0409818/tm-report.txt").input;
    std::string more;
    for (int i = 10; i < 34; ++i)  // numbers that sort after the report's own
        more += "\"9." + std::to_string(i) + "\",\"1\",\"K" + std::to_string(i) + "\",\"Колонка\"\r\n";
    const test::Outcome cases[] = {
        {ReplaceFirst(text, "END_FORM F818_0 0", more + "END_FORM F818_0 0"), "-1",
         "в Quarn-file в F818_0 более 28 колонок и подколонок"},
    };
    test::ExpectOutcomes(cases);
}

// XML to text reads the rows only when some period has a start date: rows
// of undated periods alone are refused, beside a dated period they settle.
TEST(Form0409818, RowsOfUndatedPeriodsAlone) {
    const std::string text = test::LoadCase("0409818/tm-report.txt").input;
    std::string undated = text;
    for (const char *year : {"2017", "2018", "2018", "2019"})
        undated = ReplaceFirst(undated, std::string("\"01.01.") + year + "\",\"31.12." + year + "\"", "\"\",\"\"");
    const test::Outcome cases[] = {
        {undated, "-1",
         "в Quarn-file в F818_5 нет даты начала ни у одного периода со строками: \"2018\",\"\",\"\" в строке 31"},
    };
    test::ExpectOutcomes(cases);
    const std::string oneUndated = ReplaceFirst(text, "\"01.01.2019\",\"31.12.2019\"", "\"\",\"\"");
    const fuzz::Settling s = fuzz::Settle(oneUndated, [](std::string_view in) { return test::RunConversion(in); });
    EXPECT_TRUE(s.wentRound && s.settled) << s.step << ": " << platform::Cp1251ToUtf8(s.what);
}

// Amounts find their rows and periods by their numbers and dates, in any
// order; one whose link matches nothing is refused.
TEST(Form0409818, AmountsFindTheirRowsByTheirLinks) {
    const Conversion reordered = test::RunConversion(test::LoadCase("0409818/tm-reordered.xml").input);
    const Conversion original = test::RunConversion(test::LoadCase("0409818/tm-regulator.xml").input);
    ASSERT_EQ(reordered.code, "0") << reordered.message;
    EXPECT_EQ(reordered.result, original.result);

    const std::string xml = test::LoadCase("0409818/tm-regulator.xml").input;
    const std::string extra =
        "<Дата ДатаНачОтчПер=\"2021-01-01\" ДатаОкончОтчПер=\"2021-06-30\">\r\n<НомерСтроки НомерСтр=\"9\">\r\n"
        "<НомерПодстроки >\r\n<НомерКолонки НомерКолонки=\"1\">\r\n<НомерПодколонки сумма=\"5\" />\r\n"
        "</НомерКолонки>\r\n</НомерПодстроки >\r\n</НомерСтроки>\r\n</Дата>\r\n</ЗначенияКомпоненты>";
    const test::Outcome cases[] = {
        {ReplaceFirst(xml, "</ЗначенияКомпоненты>", extra), "-1",
         "в XML-file нет описания периода с 2021-01-01 по 2021-06-30"},
        {ReplaceFirst(xml, "<НомерСтроки НомерСтр=\"3\">", "<НомерСтроки НомерСтр=\"9\">"), "-1",
         "в XML-file нет описания строки 9"},
        {ReplaceFirst(xml, "<НомерПодстроки НомерПодстатьи=\"2\">", "<НомерПодстроки НомерПодстатьи=\"5\">"), "-1",
         "в XML-file нет описания подстатьи 5 строки 2"},
        {ReplaceFirst(xml, "<НомерСтроки НомерСтр=\"3\">", "<НомерСтроки НомерСтр=\"\">"), "-1",
         "в XML-file элемент НомерСтроки с пустым атрибутом НомерСтр"},
        {ReplaceFirst(xml, "<НомерКолонки НомерКолонки=\"3\">", "<НомерКолонки >"), "-1",
         "в XML-file элемент НомерКолонки без атрибута НомерКолонки"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409818
