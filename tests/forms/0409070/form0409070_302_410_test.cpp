#include <gtest/gtest.h>

#include <string>

#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using test::ReplaceFirst;

constexpr const char *kDateRefused = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
constexpr const char *kNoVersion = "в Quarn-file отсутствует версия МетаДанных";

std::string Input(const char *name) { return test::LoadCase(name).input; }

TEST(Form0409070, VersionAndDateEdgesBothWays) {
    const std::string v1 = Input("0409070/report-v1.txt"), v2 = Input("0409070/report-v2.txt");
    const std::string x1 = Input("0409070/regulator-v1.xml"), x2 = Input("0409070/regulator-v2.xml");
    const char *notQuarn = "KTE=============== Это не Quarn-file";
    const char *xmlDate = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    const char *xmlRefusal = "версии МетаДанных<>urn:cbr-ru:rep0409070:v1.0.4.5 ...v2.0.4.5 ";
    const test::Outcome cases[] = {
        {ReplaceFirst(v1, "KTE 01.01.2016", "KTE 31.12.2015"), "-1", kDateRefused},
        {v1, "0", ""},
        {ReplaceFirst(v2, "KTE 01.01.2017", "KTE 31.12.2016"), "-1", kDateRefused},
        {v2, "0", ""},
        {ReplaceFirst(v2, "v2.0.4.5", "v2.0.4.6"), "-1", kNoVersion},
        // The header pass takes only a "BEGIN_REPORT KTE" line.
        {ReplaceFirst(v1, "BEGIN_REPORT KTE", "BEGIN_REPORT FTE"), "-1", notQuarn},
        {ReplaceFirst(v2, "BEGIN_REPORT KTE", "BEGIN_REPORT GTE"), "-1", notQuarn},
        {ReplaceFirst(x1, "ОтчДата=\"2016-01-01\"", "ОтчДата=\"2015-12-31\""), "-1", xmlDate},
        {x1, "0", ""},
        {ReplaceFirst(x2, "ОтчДата=\"2017-01-01\"", "ОтчДата=\"2016-12-31\""), "-1", xmlDate},
        {x2, "0", ""},
        {ReplaceFirst(x2, "v2.0.4.5", "v2.1.4.5"), "-1", xmlRefusal},
        // The namespace is the attribute xmlns, wherever it stands.
        {ReplaceFirst(x1, "<Ф0409070 ", "<Ф0409070 xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "), "0",
         ""},
    };
    test::ExpectOutcomes(cases);
}

// Record and site numbers are kept beside the lines: a byte 31 inside a
// value the writer does not read moves nothing.
TEST(Form0409070, AUnitSeparatorInAValueShiftsNoLine) {
    const std::string text = ReplaceFirst(Input("0409070/report-v2.txt"), "\"Адрес сайта\",\"3.2\",\"\",\"\",\"new",
                                          "\"Адрес\x1F сайта\",\"3.2\",\"\",\"\",\"new");
    const Conversion r = test::RunConversion(text);
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_NE(r.result.find("НомерФил=\"10\" АдресURL=\"new.bank.ru\""), std::string::npos);
}

// The lines reach the writer escaped: a ";" that ends a reference in a
// date list is no separator, so no date is cut inside "&gt;" or "&amp;";
// the date that holds the reference is no date.
TEST(Form0409070, ADateListHoldingAReferenceStaysWellFormed) {
    const std::string text =
        ReplaceFirst(Input("0409070/report-v2.txt"), "\"03.03.2016;;04.03.2016\"", "\"03.03.2>16;&;04.03.2016\"");
    const Conversion r = test::RunConversion(text);
    EXPECT_EQ(r.code, "-2222");
    EXPECT_EQ(r.message, "в Quarn-file недопустимая дата 03.03.2>16 в строке 38");
}

// Each record of a filial and site of its own gives one site element under
// its filial, in sorted-list order of the filials.
TEST(Form0409070, ManyFilialsEachWithItsSite) {
    constexpr int kRecords = 3000;
    std::string records;
    for (int n = 1; n <= kRecords; ++n) {
        const std::string k = std::to_string(n);
        records += "\"I. Общие сведения\",\"\",\"\",\"\",\"\",\"1\",\"1\",\"\"\r\n\"\",\"2\",\"" + k +
                   "\",\"\",\"\",\"\",\"3\",\"\"\r\n\"\",\"3.1\",\"" + k + "\",\"\",\"\",\"\",\"4\",\"\"\r\n";
    }
    const std::string text =
        ReplaceFirst(Input("0409070/no-marker.txt"), "END_FORM F070 0\r\n", records + "END_FORM F070 0\r\n");
    const Conversion r = test::RunConversion(text);
    ASSERT_EQ(r.code, "0") << r.message;
    std::size_t sites = 0;
    for (std::size_t p = r.result.find("<ИнформацияОСайте "); p != std::string::npos;
         p = r.result.find("<ИнформацияОСайте ", p + 1))
        ++sites;
    EXPECT_EQ(sites, static_cast<std::size_t>(kRecords));
    const std::size_t f10 = r.result.find("РегНомерФил=\"12/10\">\r\n<ИнформацияОСайте ПНомСайта=\"10\">");
    const std::size_t f9 = r.result.find("РегНомерФил=\"12/9\">\r\n<ИнформацияОСайте ПНомСайта=\"9\">");
    EXPECT_NE(f10, std::string::npos);
    EXPECT_LT(f10, f9);
}

TEST(Form0409302, VersionAndDateEdges) {
    const std::string old = Input("0409302/report-2018-01.txt"), now = Input("0409302/report-2018-02.txt");
    const std::string xml = Input("0409302/regulator.xml");
    const test::Outcome cases[] = {
        {ReplaceFirst(old, "KK 31.01.2018", "KK 31.12.2015"), "-1", kDateRefused},
        {ReplaceFirst(old, "KK 31.01.2018", "KK 01.01.2016"), "0", ""},
        {ReplaceFirst(now, "KK 01.02.2018", "KK 31.01.2018"), "-1", kDateRefused},
        {now, "0", ""},
        {ReplaceFirst(now, "v1.0.4.5", "v1.0.4.6"), "-1", kNoVersion},
        // XML to text reads the XML and checks nothing.
        {ReplaceFirst(xml, "v1.0.4.5", "v9"), "0", ""},
        // The end tag closes the root: what follows is content after it.
        {ReplaceFirst(xml, "<Данные302", "</Данные302"), "-2222",
         "Некорректный XML-file: закрывающий тег без открывающего: Данные302, строка 31, позиция 1"},
    };
    test::ExpectOutcomes(cases);
}

// The report date chooses the layout of both sections, not the namespace.
TEST(Form0409302, LayoutByReportDate) {
    const std::string old = Input("0409302/report-2018-01.txt");
    const Conversion r = test::RunConversion(ReplaceFirst(old, "KK 31.01.2018", "KK 01.02.2018"));
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_NE(r.result.find("<Раздел1Стр1Данные ПризВалюты=\"Руб\""), std::string::npos);
    EXPECT_NE(r.result.find("ПризВалютыР2=\"Юан\" ОстПривлСр=\"\""), std::string::npos);
    EXPECT_EQ(r.result.find("<ПризВалюты "), std::string::npos);
}

TEST(Form0409410, VersionAndDateEdges) {
    const std::string v1 = Input("0409410/report-v1.txt"), v2 = Input("0409410/report-v2.txt");
    const std::string xml = Input("0409410/regulator.xml");
    const test::Outcome cases[] = {
        {ReplaceFirst(v1, "KRX 01.01.2016", "KRX 31.12.2015"), "-1", kDateRefused},
        {v1, "0", ""},
        {ReplaceFirst(v2, "KRX 01.04.2017", "KRX 31.03.2017"), "-1", kDateRefused},
        {v2, "0", ""},
        {ReplaceFirst(v2, "v0.2.4.5", "v0.3.4.5"), "-1", kNoVersion},
        {ReplaceFirst(xml, "v0.2.4.5", "v9"), "0", ""},
        // The end tag closes the root: what follows is content after it.
        {ReplaceFirst(xml, "<Данные410", "</Данные410"), "-2222",
         "Некорректный XML-file: закрывающий тег без открывающего: Данные410, строка 31, позиция 1"},
    };
    test::ExpectOutcomes(cases);
}

// KRX_OKOPF without its END line as the report's last section: the line
// the section lacks is empty.
TEST(Form0409410, OkopfAtTheReportsEnd) {
    const std::string text =
        ReplaceFirst(Input("0409410/okopf-none.txt"), "END_REPORT", "BEGIN_FORM KRX_OKOPF FULL\r\n\"12267\"\r\nEND_REPORT");
    const Conversion r = test::RunConversion(text);
    ASSERT_EQ(r.code, "0") << r.message;
    EXPECT_NE(r.result.find("<Данные410 Ид=\"1\" ОКОПФ=\"12267\">"), std::string::npos);
}

}  // namespace
}  // namespace quarnxml
