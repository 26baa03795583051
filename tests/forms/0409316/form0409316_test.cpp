/*
 * Feeds edited copies of stored form 0409316 reports to test::RunConversion and checks the code,
 * the message and the XML that come back. Each input is made by swapping a piece of a corpus
 * report: its date and namespace, a region row, a whole section, or the contents line. Accepted
 * inputs are then judged by which elements and attributes the XML holds and whether its elements
 * nest. test::Between returns its two markers along with the text between them, so a replacement
 * for a section has to bring its own BEGIN_FORM and END_FORM lines.
 */
#include <gtest/gtest.h>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409316 {
namespace {

using test::Between;
using test::ReplaceFirst;

bool Has(const std::string &text, std::string_view part) { return text.find(part) != std::string::npos; }
// The search resumes one character after the last hit, so overlapping hits count as well: "aa" is
// found twice in "aaa".
int Count(const std::string &text, std::string_view part) {
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

// The report date is found by position: "BEGIN_REPORT " takes 13 characters and a three-letter
// form code with its space 4 more, so the date's ten characters start at offset 17. A header of
// another width would have the wrong text replaced.
std::string Dated(std::string report, const char *date, const char *ns) {
    report = ReplaceFirst(report, report.substr(17, 10), date);
    const std::size_t at = report.find("urn:cbr-ru:rep0409316:");
    // The old namespace runs up to the next quote, so its version may have any length. In a report
    // without that namespace, at is npos and replace throws std::out_of_range instead of returning
    // an unchanged report.
    return report.replace(at, report.find('"', at) - at, ns);
}

// The namespace names the first admitted date; the report date alone
// chooses the writers.
TEST(Form0409316, VersionsAndTheirDates) {
    const std::string kkn = test::LoadCase("0409316/kkn-from-2019.txt").input;
    const std::string kvi = test::LoadCase("0409316/kvi-before-2018.txt").input;
    struct Case {
        std::string input;
        const char *code;
        const char *message;
        bool interestClaims, soleTrader, counterparty;  // what the data holds when converted
    } cases[] = {
        {Dated(kvi, "01.04.2019", "urn:cbr-ru:rep0409316:v2.0.4.5"), "-1",
         "в Quarn-file отсутствует версия МетаДанных"},
        {Dated(kvi, "31.03.2018", "urn:cbr-ru:rep0409316:v1.0.4.5"), "-1",
         "в Quarn-file несовпадение версии МетаДанных и даты отчетности"},
        {Dated(kkn, "30.06.2021", "urn:cbr-ru:rep0409316:v3.0.4.5"), "-1",
         "в Quarn-file несовпадение версии МетаДанных и даты отчетности"},
        {Dated(kkn, "31.12.2015", "urn:cbr-ru:rep0409316:v0.1.4.5"), "-1",
         "в Quarn-file несовпадение версии МетаДанных и даты отчетности"},
        {Dated(kkn, "01.01.2016", "urn:cbr-ru:rep0409316:v0.1.4.5"), "0", "", true, false, false},
        {Dated(kkn, "31.03.2018", "urn:cbr-ru:rep0409316:v0.1.4.5"), "0", "", true, false, false},
        {Dated(kkn, "01.04.2018", "urn:cbr-ru:rep0409316:v0.1.4.5"), "0", "", true, false, true},
        {Dated(kkn, "31.03.2019", "urn:cbr-ru:rep0409316:v1.0.4.5"), "0", "", true, false, true},
        {Dated(kkn, "01.04.2019", "urn:cbr-ru:rep0409316:v1.0.4.5"), "0", "", false, true, true},
        {Dated(kkn, "01.07.2021", "urn:cbr-ru:rep0409316:v3.0.4.5"), "0", "", false, true, true},
        {Dated(kkn, "01.07.2021", "urn:cbr-ru:rep0409316:v0.1.4.5"), "0", "", false, true, true},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(c.input);
        // The first 30 characters take in the form code and the report date, which ends at
        // character 27, so a failure names its row without printing the whole report.
        SCOPED_TRACE(c.input.substr(0, 30));
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.message, c.message);
        // Refused rows leave the three flags out, which makes them false by aggregate
        // initialisation; they carry no expectation and must not reach the checks below.
        if (r.code != "0") continue;
        EXPECT_EQ(Has(r.result, "СуммаТребПроцДох="), c.interestClaims);
        EXPECT_EQ(Has(r.result, "ОГРНИП="), c.soleTrader);
        EXPECT_EQ(Has(r.result, "<Контрагент "), c.counterparty);
        // No flag of its own is needed here: this element has to appear exactly when the interest
        // claims attribute is gone, thus in the rows dated 01.04.2019 or later.
        EXPECT_EQ(Has(r.result, "<СтрДанн "), !c.interestClaims);
    }
}

// Regions and row groups that the report does not close (or opens twice)
// still give a document whose every element is closed once.
TEST(Form0409316, IncompleteGroupsStayWellFormed) {
    const std::string kvi = test::LoadCase("0409316/kvi-before-2018.txt").input;
    const std::string kkn = test::LoadCase("0409316/kkn-before-2018.txt").input;
    // Both markers are part of this string, so replacing it removes the old section completely and
    // leaves no second BEGIN_FORM line behind.
    const std::string section3 = Between(kkn, "BEGIN_FORM F316_3 FULL", "END_FORM F316_3 0");
    const std::string cases[] = {
        // Region "1.1.1" before any "1"; a region "1" left without its "1.1.1".
        ReplaceFirst(ReplaceFirst(kvi, "\"1\",\"Всего\",\"45\"", "\"1.1.1\",\"Всего\",\"45\""),
                     "\"1.1.1\",\"из них\",\"\",\"1\"", "\"2\",\"из них\",\"\",\"1\""),
        // Section 2: a closing "1.1" region row first, then a region "1" never closed.
        ReplaceFirst(kkn, Between(kkn, "BEGIN_FORM F316_2 FULL", "END_FORM F316_2 0"),
                     "BEGIN_FORM F316_2 FULL\r\n"
                     "\"1.1\",\"\",\"45\",\"\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n"
                     "\"1\",\"\",\"46\",\"\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"0\"\r\n"
                     "\"1\",\"\",\"46\",\"77\",\"\",\"1\",\"\",\"\",\"\",\"\",\"1\",\"\",\"\",\"\",\"1\"\r\n"
                     "END_FORM F316_2 0"),
        // Section 3: the first rows of a code do not count, the last of another neither.
        ReplaceFirst(kkn, section3,
                     "BEGIN_FORM F316_3 FULL\r\n"
                     "\"1\",\"\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"1\",\"1\",\"0\",\"Нулевой\",\"\",\"\"\r\n"
                     "\"1\",\"\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"1\",\"1\",\"2\",\"Второй\",\"\",\"\"\r\n"
                     "\"1\",\"\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"1\",\"1\",\"x\",\"Не число\",\"\",\"\"\r\n"
                     "\"2\",\"\",\"0\",\"Нулевой\",\"1\",\"1\",\"1\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                     "\"2\",\"\",\"1\",\"Первый\",\"1\",\"1\",\"1\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                     "\"3\",\"x\",\"1\",\"Эмитент\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"Орг\",\"1\",\"1\"\r\n"
                     "\"3\",\"\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"1\",\"1\",\"2\",\"Орг 2\",\"1\",\"1\"\r\n"
                     "\"3\",\"x\",\"0\",\"Нулевой\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"Орг\",\"1\",\"1\"\r\n"
                     "\"2\",\"\",\"2\",\"Снова\",\"1\",\"1\",\"1\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                     "END_FORM F316_3 0"),
    };
    for (const std::string &input : cases) {
        const Conversion r = test::RunConversion(input);
        // Nesting says something only about a document that was produced, so a refused input stops
        // the test here with its message.
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_TRUE(test::ElementsNested(r.result));
    }
    // The third input is converted again to look at its content, since the loop checks nothing
    // beyond nesting. Its rows of code "2" stand before and after those of code "3", which is why
    // two elements numbered "2" are expected below.
    const Conversion r = test::RunConversion(cases[2]);
    // A continuation line adds an organiser; groups of one code reopen after another code.
    EXPECT_EQ(test::LinesWith(r.result, "<Раздел3Строки2_4Данные"),
              " <Раздел3Строки2_4Данные НомерСтроки2_4=\"2\">\n <Раздел3Строки2_4Данные НомерСтроки2_4=\"2\">\n");
    EXPECT_EQ(Count(r.result, "<ОрганизаторВыпуска "), 3);
    EXPECT_TRUE(Has(r.result, "НаимОргВып=\"Орг 2\""));
    // The row whose number is "x" must leave nothing in the XML, not even its name, and must not
    // make the conversion fail.
    EXPECT_FALSE(Has(r.result, "Не число"));
}

// The second look at the contents section: any line that does not mark the
// report as one without data keeps its data element.
TEST(Form0409316, ContentsSectionDecidesOnData) {
    const std::string kvi = test::LoadCase("0409316/kvi-nodata.txt").input;
    const std::string sod = Between(kvi, "\"0409316\",\"0409316\"", "\r\n");
    // The contents line is doubled: the copy in front gets an empty value after "R", the original
    // with "0" follows. The string sod ends with its line break, so the two copies stand on
    // separate lines without adding one.
    const std::string twoLines = ReplaceFirst(kvi, sod, ReplaceFirst(sod, "\"R\",\"0\"", "\"R\",\"\"") + sod);
    const Conversion r = test::RunConversion(twoLines);
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_TRUE(Has(r.result, "<Данные316 Ид=\"1\">"));
    EXPECT_FALSE(Has(r.result, "<НетДанных"));
    // The no-data text stays in the explanation, once, beside the currency sentence.
    const std::string explanation = Between(r.result, "<Пояснение>", "</Пояснение>");
    // LinesWith returns the matching lines, each ended by a line feed, so this equality also fails
    // when the sentence appears twice.
    EXPECT_EQ(test::LinesWith(explanation, "Отчет не представляется"), "Отчет не представляется\n");
    EXPECT_TRUE(Has(explanation, "курса доллара США,евро"));
}

}  // namespace
}  // namespace quarnxml::form0409316
