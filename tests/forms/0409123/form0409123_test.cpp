/*
 * Checks that form 0409123 picks its rows by report date and its text sections by report code, in
 * both directions of conversion. The first test works on the row code lists alone; the others
 * build a small report, pass it to RunConversion and look at the result. The Quarn reports share
 * one block of sections, so only the report code differs between them, while the XML documents
 * come from Xml, which varies the date and the rows. The dates 01.04.2021 and 02.04.2021 recur
 * because the longer lists begin on the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/codes.h"
#include "core/dates.h"
#include "core/form.h"
#include "forms/0409123/row_codes.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409123 {
namespace {

using test::Between;
using test::SectionText;

constexpr const char *kNs = "urn:cbr-ru:rep0409123:v2.1.4.5";

// Splits a row code into its numbers, "100.1.1" giving {100, 1, 1}. Vectors compare number by
// number and a prefix comes first, so 100 < 100.1 < 100.1.1 < 101, while plain strings would put
// "11" before "2". A part that does not start with a number makes stoi throw.
std::vector<int> Outline(std::string_view code) {
    std::vector<int> parts;
    for (std::size_t from = 0;;) {
        const std::size_t dot = code.find('.', from);
        // At the last part dot is npos, so the count is huge and substr cuts it to the end of the
        // code.
        parts.push_back(std::stoi(std::string(code.substr(from, dot - from))));
        if (dot == std::string_view::npos) return parts;
        from = dot + 1;
    }
}

// Each list the date selects has the form's count, in outline order, each
// code once; list C is list B and 31 codes more.
TEST(Form0409123, RowCodeListsAtTheirDates) {
    struct Case {
        const char *date;
        std::size_t main, reference;
    } cases[] = {{"01.01.2019", 173, 4}, {"02.01.2019", 163, 4}, {"01.04.2021", 163, 4}, {"02.04.2021", 194, 12}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date);
        const platform::Date date = ParseDotDate(c.date, {2026, 12, 27});
        const auto main = CodesAt(MainRowCodes(), date);
        EXPECT_EQ(main.size(), c.main);
        EXPECT_EQ(main.front(), "000");
        EXPECT_EQ(main.back(), "203");
        // is_sorted lets equal neighbours pass, so it takes the set below to find a code listed
        // twice.
        EXPECT_TRUE(std::is_sorted(main.begin(), main.end(), [](auto a, auto b) { return Outline(a) < Outline(b); }));
        EXPECT_EQ(std::set<std::string_view>(main.begin(), main.end()).size(), main.size());
        EXPECT_EQ(CodesAt(ReferenceRowCodes(), date).size(), c.reference);
    }
    const platform::Date b{2021, 4, 1}, c{2021, 4, 2};
    const auto listB = CodesAt(MainRowCodes(), b), listC = CodesAt(MainRowCodes(), c);
    // includes needs both ranges sorted by the comparator it is given; the loop above checks that
    // order for these same two dates.
    EXPECT_TRUE(std::includes(listC.begin(), listC.end(), listB.begin(), listB.end(),
                              [](auto x, auto y) { return Outline(x) < Outline(y); }));
}

// The variant's sections alone, found by their whole name: an END line of
// F123DS before F123D does not end F123D; a KSP report reads no section.
TEST(Form0409123, TextToXmlReadsTheVariantsSectionsByName) {
    const std::string sections =
        "BEGIN_FORM F123DS FULL\r\n\"1\",\"7\"\r\nEND_FORM F123DS 0\r\n"
        "BEGIN_FORM F123D FULL\r\n\"000\",\"5\"\r\n\"100\",\"\"\r\n\"101\",\" 6 \"\r\nEND_FORM F123D 0\r\n"
        "BEGIN_FORM F123B FULL\r\n\"000\",\"9\"\r\nEND_FORM F123B 0\r\n";
    // KLN takes F123D and F123DS. Row 100 has an empty amount and is left out, " 6 " loses its
    // spaces, and the 9 of F123B does not appear.
    const Conversion kln = test::RunConversion(test::QuarnReport("KLN", "0409123", kNs, sections, "01.04.2021"));
    ASSERT_EQ(kln.code, "0") << kln.message;
    EXPECT_EQ(Between(kln.result, "<Данные123", "</Данные123>"),
              "<Данные123 Ид=\"1\">\r\n<ОсновнойРаздел>\r\n<НомерСтроки НомерСтроки=\"000\" Остаток=\"5\" />\r\n"
              "<НомерСтроки НомерСтроки=\"101\" Остаток=\"6\" />\r\n</ОсновнойРаздел>\r\n<Справочно>\r\n"
              "<НомерСтрокиСправ НомерСтрокиСправ=\"1\" ОбъемАкций=\"7\" />\r\n</Справочно>\r\n</Данные123>");

    // The searched text closes the part right after the row of F123B, so a row of F123D added
    // behind it would fail the test.
    const Conversion kan = test::RunConversion(test::QuarnReport("KAN", "0409123", kNs, sections, "01.04.2021"));
    ASSERT_EQ(kan.code, "0") << kan.message;
    EXPECT_NE(kan.result.find("<ОсновнойРаздел>\r\n<НомерСтроки НомерСтроки=\"000\" Остаток=\"9\" />\r\n</Осн"),
              std::string::npos);

    // With no section read, both parts are still written, but empty.
    const Conversion ksp = test::RunConversion(test::QuarnReport("KSP", "0409123", kNs, sections, "01.04.2021"));
    ASSERT_EQ(ksp.code, "0") << ksp.message;
    EXPECT_NE(ksp.result.find("<Данные123 Ид=\"1\">\r\n<ОсновнойРаздел>\r\n</ОсновнойРаздел>\r\n<Справочно>\r\n"
                              "</Справочно>\r\n</Данные123>"),
              std::string::npos);
}

// The date goes into ОтчДата as given, valid or not, which the last test relies on; rows is the
// whole content of Данные123 and may be empty.
std::string Xml(const char *date, const std::string &rows) {
    // Appended in place: GCC 12 at -O1 misreads a chain of temporaries here as out of bounds.
    std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф0409123 xmlns=\"";
    xml += kNs;
    xml += "\" ОтчДата=\"";
    xml += date;
    xml += "\" ВидОтчета=\"регулярный отчет\">\r\n<Составитель КодОрг=\"12\" />\r\n<Данные123 Ид=\"1\">\r\n";
    xml += rows;
    xml += "</Данные123>\r\n<ИнфПК ИмяПК=\"QUARN\" />\r\n</Ф0409123>\r\n";
    return xml;
}

// Amounts by attribute from any element: a later row of a code wins, an
// empty amount and a code without a row give "0", a code in no list is
// dropped; the reference rows start at the first code with an amount.
TEST(Form0409123, XmlToTextTakesAmountsByCode) {
    // Code 100 comes as 3 in the main part and then as 4 on Другой outside it, so the expected "4"
    // shows at once that the later row wins and that the element's name and place do not matter.
    const std::string rows =
        "<ОсновнойРаздел>\r\n<НомерСтроки НомерСтроки=\"000\" Остаток=\"1\" />\r\n"
        "<НомерСтроки НомерСтроки=\"999\" Остаток=\"2\" />\r\n<НомерСтроки НомерСтроки=\"100\" Остаток=\"3\" />\r\n"
        "<НомерСтроки НомерСтроки=\"100.1\" Остаток=\"\" />\r\n</ОсновнойРаздел>\r\n"
        "<Справочно>\r\n<НомерСтрокиСправ НомерСтрокиСправ=\"3.2\" ОбъемАкций=\"8\" />\r\n</Справочно>\r\n"
        "<Другой НомерСтроки=\"100\" Остаток=\"4\" />\r\n";
    const Conversion before = test::RunConversion(Xml("2021-04-01", rows));
    ASSERT_EQ(before.code, "0") << before.message;
    const std::string main = SectionText(before, "F123B");
    EXPECT_NE(main.find("FULL\r\n\"000\",\"1\"\r\n\"100\",\"4\"\r\n\"100.1\",\"0\"\r\n\"100.1.1\",\"0\"\r\n"),
              std::string::npos);
    EXPECT_EQ(main.find("\"999\""), std::string::npos);
    // The list for this date is 1, 2, 3.1, 3.2. The first amount is at 3.2, so the three codes
    // before it are not written.
    EXPECT_EQ(SectionText(before, "F123BS"), "BEGIN_FORM F123BS FULL\r\n\"3.2\",\"8\"\r\nEND_FORM F123BS 0");

    // One day later the longer list applies: 3.2 is still the first code with an amount, and the
    // codes after it follow with "0" up to 4.4.2.
    const Conversion from = test::RunConversion(Xml("2021-04-02", rows));
    ASSERT_EQ(from.code, "0") << from.message;
    EXPECT_NE(SectionText(from, "F123BS").find("\"3.2\",\"8\"\r\n\"4.1.1\",\"0\"\r\n"), std::string::npos);
    EXPECT_NE(SectionText(from, "F123BS").find("\"4.4.2\",\"0\"\r\nEND"), std::string::npos);

    // Without any amount there is no code to start at, and the whole reference list is written
    // with zeros.
    const Conversion none = test::RunConversion(Xml("2021-04-01", ""));
    ASSERT_EQ(none.code, "0") << none.message;
    EXPECT_EQ(SectionText(none, "F123BS"),
              "BEGIN_FORM F123BS FULL\r\n\"1\",\"0\"\r\n\"2\",\"0\"\r\n\"3.1\",\"0\"\r\n\"3.2\",\"0\"\r\nEND_FORM F123BS 0");
}

TEST(Form0409123, XmlReportDateThatIsNoDateFails) {
    const Conversion r = test::RunConversion(Xml("2021-13-01", ""));
    EXPECT_EQ(r.code, "-2222");
    EXPECT_EQ(r.message, "в XML-file недопустимая дата 2021-13-01 в ОтчДата элемента Ф0409123");
}

}  // namespace
}  // namespace quarnxml::form0409123
