/*
 * Tests forms 0409251, 0409212 and 0409901 together, as they share the handling of rows named by a
 * code. The tests go from the parts to the whole: the range search over input lines, the refusal
 * of bad codes, the version and date limits of 0409251, its special treatment of one configured
 * bank, and last the full round trips. Most inputs are stored cases altered in one place by
 * ReplaceFirst, so a changed case file can break a test that looks unrelated. The Rows functions
 * and WithData build the fuller documents that the round trips start from.
 */
#include <gtest/gtest.h>

#include "core/conv2.h"
#include "core/xml_frame.h"
#include "forms/0409251/form0409251.h"
#include "forms/0409251/rows.h"
#include "forms/shared/coded_rows.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using test::ReplaceFirst;

std::string Input(const char *name) { return test::LoadCase(name).input; }

// The codes of the lines a range search gives.
std::vector<std::string> RangeCodes(std::initializer_list<const char *> lines, CodeRange range) {
    // The search runs on the lines held by the context, so they are added one by one as a loaded
    // report would have them, without BEGIN_FORM or END_FORM around them.
    Context ctx = test::MakeContext();
    for (const char *line : lines) ctx.InputLines.Add(line);
    std::vector<std::string> codes;
    // Fields of a line are counted from 1 here, so line[1] is the code.
    for (const SectionLine &line : CodeRangeLines(ctx, range, ",")) codes.emplace_back(line[1]);
    return codes;
}

TEST(CodedRows, RangeFromTheLastStartBeforeTheFirstEnd) {
    using V = std::vector<std::string>;
    // The lines "x" and "y" lie outside the range and are not given, while 1.1.1 between the two
    // ends is.
    EXPECT_EQ(RangeCodes({"x", R"("1.1","1")", R"("1.1.1","2")", R"("1.3","3")", "y"}, {"1.1", "1.3"}),
              (V{"1.1", "1.1.1", "1.3"}));
    // The quote after the code: "1.1.1" is no start of 1.1.
    EXPECT_EQ(RangeCodes({R"("1.1.1","2")", R"("1.3","3")"}, {"1.1", "1.3"}), V{});
    // Taking the first start would give 1.1 twice, and taking the last end would give 1.3 twice;
    // one of each shows that the range is the second and third line.
    EXPECT_EQ(RangeCodes({R"("1.1","1")", R"("1.1","2")", R"("1.3","3")", R"("1.3","4")"}, {"1.1", "1.3"}),
              (V{"1.1", "1.3"}));
    EXPECT_EQ(RangeCodes({R"("1.1","1")", R"("1.2","2")"}, {"1.1", "1.3"}), V{});  // no end
    EXPECT_EQ(RangeCodes({R"("1.2","2")", R"("1.3","3")"}, {"1.1", "1.3"}), V{});  // an end without a start
    EXPECT_EQ(RangeCodes({R"("1.3","3")", R"("1.1","1")"}, {"1.1", "1.3"}), V{});  // the start after the end
    // When start and end are the same code, a single line is the whole range, and the second
    // "itogo" stays out.
    EXPECT_EQ(RangeCodes({R"("itogo","1")", R"("itogo","2")"}, {"itogo", "itogo"}), V{"itogo"});
}

// A row code no element name can hold refuses the report in each form.
TEST(CodedRows, CodeThatNamesNoElementRefusesTheReport) {
    // A space or a comma cannot stand in an XML element name, and these codes become part of one,
    // as in <_7.1>. The message names the code as written and its line in the report, so adding
    // lines to a case file shifts the expected number.
    const test::Outcome cases[] = {
        {ReplaceFirst(Input("0409251/v3-report.txt"), R"("1.1.1",)", R"("1.1 1",)"), "-1",
         "в Quarn-file недопустимый код строки 1.1 1 в строке 30"},
        {ReplaceFirst(Input("0409212/report.txt"), R"("7.1",)", R"("7,1",)"), "-1",
         "в Quarn-file недопустимый код строки 7,1 в строке 28"},
        {ReplaceFirst(Input("0409901/all-rows.txt"), R"("4010500",)", R"("40 105",)"), "-1",
         "в Quarn-file недопустимый код строки 40 105 в строке 23"},
    };
    test::ExpectOutcomes(cases);
}

TEST(Form0409251, VersionAndDateEdgesBothWays) {
    const std::string text = Input("0409251/v3-report.txt");
    const std::string v1 = Input("0409251/v1-regulator.xml"), v2 = Input("0409251/v2-regulator.xml"),
                      v3 = Input("0409251/v3-regulator.xml");
    // Gives the Quarn report to be converted, not XML: the stored text with another version and
    // report date.
    auto toXml = [&](const char *version, const char *date) {
        return test::WithReportDate(
            ReplaceFirst(text, "rep0409251:v1.1.4.5", std::string("rep0409251:") + version), date);
    };
    const auto dated = test::WithReportDate;
    const char *lateText = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *lateXml = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    const test::Outcome cases[] = {
        {toXml("v0.1.4.", "31.03.2013"), "0", ""},
        {toXml("v0.1.4.", "01.04.2013"), "-1", lateText},
        {toXml("v0.2.4.", "31.03.2013"), "-1", lateText},
        {toXml("v0.2.4.", "01.04.2013"), "0", ""},
        {toXml("v0.3.4.", "30.09.2014"), "-1", lateText},
        {toXml("v0.3.4.", "01.10.2014"), "0", ""},
        {toXml("v1.1.4.", "31.03.2015"), "0", ""},
        {toXml("v1.1.4.5", "31.03.2015"), "-1", lateText},
        {toXml("v1.1.4.5", "01.04.2015"), "0", ""},
        {toXml("v1.1.4.6", "01.04.2015"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {dated(v1, "2012-12-31"), "0", ""},
        {dated(v1, "2013-01-01"), "-1", lateXml},
        {dated(v2, "2014-09-30"), "0", ""},
        {dated(v2, "2014-10-01"), "-1", lateXml},
        {dated(v3, "2010-01-01"), "0", ""},
        {ReplaceFirst(v3, "rep0409251:v1.1.4.5", "rep0409251:v1.1.4.4"), "-1",
         "версии МетаДанных<> urn:cbr-ru:rep0409251:v0.1.4. или urn:cbr-ru:rep0409251:v0.2.4. или "
         "urn:cbr-ru:rep0409251:v0.3.4. или urn:cbr-ru:rep0409251:v1.1.4. или urn:cbr-ru:rep0409251:v1.1.4.5"},
    };
    test::ExpectOutcomes(cases);
}

// The report kind of the territorial offices of the bank the setting names
// (unset or empty: none), settled with the root tag on the numbers as the
// report gives them.
TEST(Form0409251, TerritorialOfficesOfTheConfiguredBank) {
    // A bank without a filial is marked whatever the date and FIL_ZAR_TUMR. With a filial it takes
    // a date from 01.04.2015 on and FIL_ZAR_TUMR 0, and a missing date counts as not reached. The
    // numbers must be equal as strings, so neither 11481 nor 01481 matches 1481. In the case of
    // the empty setting RegNum is empty too, and that equality must not count as a match.
    struct Case {
        const char *what;
        const char *setting;
        const char *regNum;
        const char *filial;
        const char *date;
        const char *filZar;
        const char *kind;
    } cases[] = {
        {"no setting", nullptr, "", "", "2019-01-01", "0", "вид"},
        {"an empty setting", "", "", "", "2019-01-01", "0", "вид"},
        {"bank, no filial", "1481", "1481", "", "2010-01-01", "", "ТумрТерОфис"},
        {"bank, filial, from 01.04.2015, FIL_ZAR_TUMR 0", "1481", "1481", "5", "2015-04-01", "0", "ТумрТерОфис"},
        {"bank, filial, before 01.04.2015", "1481", "1481", "5", "2015-03-31", "0", "вид"},
        {"bank, filial, FIL_ZAR_TUMR 1", "1481", "1481", "5", "2019-01-01", "1", "вид"},
        {"another bank whose number holds it", "1481", "11481", "", "2019-01-01", "0", "вид"},
        {"the number with its leading zeros", "1481", "01481", "", "2019-01-01", "0", "вид"},
        {"bank, no filial, no date", "1481", "1481", "", "", "0", "ТумрТерОфис"},
        {"bank, filial, no date", "1481", "1481", "5", "", "0", "вид"},
    };
    for (const auto &c : cases) {
        // A null setting stands for an unset variable. The object has to live until WriteXmlHeader
        // has run, so it is declared in the loop body and not in a narrower block.
        const test::ScopedEnv setting("QUARNXML_TUMR_REGN", c.setting);
        Context ctx = test::MakeContext();
        ctx.InputLines.Add("BEGIN_FORM SOD_HA FULL");
        // The fifth field, "вид", is the report kind that the header keeps unless the bank rule
        // replaces it; it is read back below as SodFields[5].
        ctx.InputLines.Add(R"("0409251","0409251","urn:x","ОЭС","вид","пер","QUARN","1","01.01.2016","2",)"
                           R"("01.01.2017","","ID","R","")");
        ctx.InputLines.Add("END_FORM SOD_HA 0");
        ctx.ReportDate = c.date;
        ctx.RegNum = c.regNum;
        ctx.FilialNum = c.filial;
        ctx.Header.FIL_ZAR_TUMR = c.filZar;
        WriteXmlHeader(ctx, form0409251::kForm0409251.toXml);
        EXPECT_EQ(ctx.SodFields[5], c.kind) << c.what;
        // c.kind is a plain pointer, so one side is made a std::string to compare the text and not
        // the addresses.
        EXPECT_EQ(ctx.ReportMarked, c.kind == std::string("ТумрТерОфис")) << c.what;
    }
}

// The territorial offices of the bank the setting names get ОКАТО (the
// region of BNK_SOATO) from v0.3.4. on, under the rule of the report kind
// "ТумрТерОфис", which holds in every version.
TEST(Form0409251, OkatoOfTheTerritorialOfficesOfTheConfiguredBank) {
    // kind and okato are separate expectations because they part in the last case: under v0.2.4.
    // the office gets its report kind but no ОКАТО. The setting is written 0012 to equal the
    // number in the report, and "12" does not match it. Each version is paired with a date it
    // admits, since otherwise the conversion would fail before either could be seen.
    struct Case {
        const char *what, *setting, *filial, *version, *date, *filZar;
        bool kind, okato;
    };
    const Case cases[] = {
        {"no setting", nullptr, "", "v1.1.4.5", "01.04.2019", "0", false, false},
        {"bank, no filial", "0012", "", "v1.1.4.5", "01.04.2019", "0", true, true},
        {"bank, no filial, before 01.04.2015", "0012", "", "v1.1.4.", "31.03.2015", "1", true, true},
        {"bank, filial, before 01.04.2015", "0012", "0003", "v1.1.4.", "31.03.2015", "0", false, false},
        {"bank, filial, from 01.04.2015", "0012", "0003", "v1.1.4.5", "01.04.2015", "0", true, true},
        {"bank, filial, FIL_ZAR_TUMR 1", "0012", "0003", "v1.1.4.5", "01.04.2015", "1", false, false},
        {"the number without its zeros", "12", "", "v1.1.4.5", "01.04.2019", "0", false, false},
        {"another bank", "0013", "", "v1.1.4.5", "01.04.2019", "0", false, false},
        {"v0.2.4.: the kind alone", "0012", "", "v0.2.4.", "01.04.2014", "0", true, false},
    };
    const std::string text = Input("0409251/v3-report.txt");
    for (const Case &c : cases) {
        std::string report = ReplaceFirst(text, "rep0409251:v1.1.4.5", std::string("rep0409251:") + c.version);
        report = ReplaceFirst(report, "KHA 01.04.2019", std::string("KHA ") + c.date);
        // The stored report has no filial, so its BNK_FILN record is rewritten with the case's
        // value, and a FIL_ZAR_TUMR record is added as a new line behind it.
        report = ReplaceFirst(report, "\"BNK_FILN\",\"0000\"",
                              std::string("\"BNK_FILN\",\"") + c.filial + "\"\r\n\"FIL_ZAR_TUMR\",\"" + c.filZar + "\"");
        const test::ScopedEnv setting("QUARNXML_TUMR_REGN", c.setting);
        Context ctx = test::MakeContext();
        const Conversion r = ConvertInContext(ctx, {}, report);
        ASSERT_EQ(r.code, "0") << c.what << ": " << r.message;
        EXPECT_EQ(r.result.find("ВидОтчета=\"ТумрТерОфис\"") != std::string::npos, c.kind) << c.what;
        // The whole start tag is compared, so the form without ОКАТО also proves that the
        // attribute is absent.
        const char *start = c.okato ? "<Данные251 ОКАТО=\"45\" Ид=\"1\">" : "<Данные251 Ид=\"1\">";
        EXPECT_NE(r.result.find(start), std::string::npos) << c.what;
    }
}

// The XML `frame` with the content of its data element `data` replaced.
std::string WithData(const std::string &frame, std::string_view data, const std::string &content) {
    // The frame must hold the element with a start tag and a separate end tag. The start tag and
    // its attributes stay, since the copy begins behind its '>'; without an end tag the last
    // substr throws.
    const std::size_t open = frame.find("<" + std::string(data));
    const std::size_t body = frame.find('>', open) + 1;
    const std::size_t close = frame.find("</" + std::string(data) + ">");
    return frame.substr(0, body) + "\r\n" + content + frame.substr(close);
}

// Every row of a writer's table in table order, each with its own values,
// and comments of two codes, one long enough for three lines.
std::string Rows251(form0409251::Writer writer) {
    std::string content;
    int section = 0, k = 0;
    for (const form0409251::RowCode &r : form0409251::RowCodes()) {
        // read is a set of bits, one for each writer, so a row can belong to several versions;
        // those of other writers are skipped before k grows.
        if (!(r.read & writer)) continue;
        const int digit = r.code[0] - '0';
        // The first digit of a code is its section. A change of digit closes the open section and
        // starts the next, which works only while the table keeps the codes of a section together.
        if (digit != section) {
            if (section) content += "</Раздел" + std::to_string(section) + ">\r\n";
            section = digit;
            content += "<Раздел" + std::to_string(section) + ">\r\n";
        }
        // The row's place goes into all four values in a different shape: row 5 gets 5, 15, 5.50
        // and 25. A value that lands in another column or row therefore shows up.
        const std::string v = std::to_string(++k);
        content += "<_" + std::string(r.code) + " КолРуб=\"" + v + "\" КолИнВал=\"1" + v + "\" СуммаРуб=\"" + v +
                   ".50\" СуммаИнВал=\"2" + v + "\" />\r\n";
    }
    // The loop leaves its last section open, and it is closed here as Раздел4, so the rows of each
    // writer used must end in section 4.
    content += "</Раздел4>\r\n<КомДляПнКонт>\r\n";
    std::string words;
    // Gives 25 words of 9 letters and digits with 24 spaces, 249 characters in all. The running
    // digit makes a word that is lost or moved at a line break visible.
    for (int i = 0; i < 25; ++i) words += (i ? " слово" : "слово") + std::to_string(i % 10) + "абв";
    for (const auto &[code, text] : {std::pair{"1001", std::string("Первый")}, std::pair{"1003", words}})
        content += "<Комментарии КодПК=\"" + std::string(code) + "\">\r\n<КоммПК>" + text + "</КоммПК>\r\n</Комментарии>\r\n";
    return content + "</КомДляПнКонт>\r\n";
}

// Each of the sixteen rows gets its place as its value, so 2.1 has 3 and 9 has 16.
std::string Rows212() {
    std::string content = "<Раздел1>\r\n";
    int k = 0;
    for (const char *code : {"1", "2", "2.1", "3", "4", "5", "6", "7", "7.1", "7.2", "7.3", "8.1", "8.2", "8.3", "8.4", "9"})
        content += "<_" + std::string(code) + " ПровПровед=\"" + std::to_string(++k) + "\" />\r\n";
    return content + "</Раздел1>\r\n";
}

// Итого is numbered like the rest and gets 11.00, though the amounts above it add up to 55. The
// round trip still expects code 0, so the total here is a value to carry and not a sum.
std::string Rows901() {
    std::string content = "<ОперОтчет>\r\n";
    int k = 0;
    for (const char *name : {"БалСч40101", "БалСч40105", "БалСч40106", "БалСч40116", "БалСч40301", "БалСч40501Приз1_2",
                             "БалСч40601Приз1_2", "БалСч40601Приз3_4", "БалСч40701Приз1_2", "БалСч40701Приз3_4", "Итого"}) {
        const std::string v = std::to_string(++k);
        content += "<" + std::string(name) + " СуммаРуб=\"" + v + ".00\" СуммаИнВал=\"1" + v + "\" />\r\n";
    }
    return content + "</ОперОтчет>\r\n";
}

// A report laid out as XML to text writes it comes back whole both ways:
// every section of the text, the data element and explanation of the XML.
TEST(Forms212251And901, ReportsLaidOutAsXmlToTextWritesThemComeBackWhole) {
    // lines is the size expected of the named section after XML to text. For v0.1.4. it is the
    // same 59 + 6 with and without data, as the rows are written even when the document brings
    // none.
    struct Case {
        const char *what;
        std::string xml;
        const char *section;
        std::size_t lines;
    };
    const Case cases[] = {
        {"v0.1.4.", WithData(Input("0409251/v1-regulator.xml"), "Данные251", Rows251(form0409251::kV01)), "F251", 59 + 6},
        {"v0.2.4.", WithData(Input("0409251/v2-regulator.xml"), "Данные251", Rows251(form0409251::kV02)), "F251", 87 + 6},
        {"v1.1.4.5", WithData(Input("0409251/v3-regulator.xml"), "Данные251", Rows251(form0409251::kV03)), "F251", 81 + 6},
        {"v0.1.4. without data", Input("0409251/v1-regulator-nodata.xml"), "F251", 59 + 6},
        {"v1.1.4.5 without data, code 0",
         ReplaceFirst(Input("0409251/v3-regulator-nodata-code2.xml"), "КодНепредставления=\"2\"",
                      "КодНепредставления=\"0\""),
         "F251", 80 + 6},
        {"0409212", WithData(Input("0409212/regulator.xml"), "Данные212", Rows212()), "F212", 16 + 3},
        {"0409901", WithData(Input("0409901/regulator.xml"), "Данные901", Rows901()), "F901", 11},
    };
    // A lambda that returns a value cannot use ASSERT, so a failed conversion is recorded and the
    // test goes on with whatever result it gave. The first failure reported for a case is the one
    // to look at.
    auto run = [](const std::string &input, const char *what) {
        const Conversion c = test::RunConversion(input);
        EXPECT_EQ(c.code, "0") << what << ": " << c.message;
        return c.result;
    };
    // REKW and the SOD_ sections are left out of the comparison, which is about the form's own
    // sections.
    auto sections = [](const std::string &text) {
        test::QuarnSections all = test::ReadQuarnSections(text);
        std::erase_if(all, [](const auto &s) { return s.first == "REKW" || s.first.starts_with("SOD_"); });
        return all;
    };
    // Cuts the XML to what follows the compiler's element and precedes ИнфПК.
    auto document = [](const std::string &xml) { return test::DataLines(xml, "</Составитель>", "</ИнфПК"); };
    for (const Case &c : cases) {
        // The chain is XML, text, XML, text, XML. The built document only starts it: the first
        // text and the XML made from it are the references, and the second of each must equal
        // them. Text results come in the OEM code page and are turned to ANSI before they are
        // compared or converted again.
        const std::string laidOut = test::OemToAnsi(run(c.xml, c.what));
        EXPECT_EQ(sections(laidOut)[c.section].size(), c.lines) << c.what;
        const std::string xml = run(laidOut, c.what);
        const std::string back = test::OemToAnsi(run(xml, c.what));
        EXPECT_EQ(sections(back), sections(laidOut)) << c.what;
        EXPECT_EQ(document(run(back, c.what)), document(xml)) << c.what;
    }
}

}  // namespace
}  // namespace quarnxml
