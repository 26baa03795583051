/*
 * Checks the conversion of report 0409115 between its sectioned text form and XML, in both
 * directions. Text and Xml build small reports in memory, test::RunConversion or test::RunForm
 * converts them, and the assertions look into the data element (through Data) or into a named text
 * section. Two tests read the layout tables directly, so a changed code list or part order shows
 * there by itself and not only through converted output. Refusals are tables of input, return code
 * and exact message, and the last test looks up the converters of this form and of 0409110 by key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/dispatch_table.h"
#include "forms/0409110/form0409110.h"
#include "forms/0409115/form0409115.h"
#include "forms/0409115/layout.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409115 {
namespace {

using test::ReplaceFirst;

std::string Text(std::string_view code, std::string_view version, std::string_view sections,
                 std::string_view date = "02.10.2022") {
    return test::QuarnReport(code, "0409115", "urn:cbr-ru:rep0409115:" + std::string(version), sections, date);
}

// Cuts the result down to the data element, so the assertions do not depend on the header around
// it. The expectations below accordingly join its lines with a bare "\n".
std::string Data(const Conversion &c) { return test::DataLines(c.result, "<Данные115", "</Данные115>"); }


// The XML of a report whose data element holds `data`.
std::string Xml(std::string_view version, std::string_view date, std::string_view data,
                std::string_view kind = "регулярный отчет", std::string_view head = {}) {
    // An empty `head` gives the usual namespace attribute built from `version`. Any other `head`
    // goes into the root element as it stands, and `version` is then not used.
    const std::string ns =
        head.empty() ? "xmlns=\"urn:cbr-ru:rep0409115:" + std::string(version) + "\"" : std::string(head);
    // The periodicity is fixed to "месячная"; a test that needs another one replaces that word in
    // the finished string, so it must occur first in this attribute.
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф0409115 " + ns + " ОтчДата=\"" + std::string(date) +
           "\" ВидОтчета=\"" + std::string(kind) + "\" Периодичность=\"месячная\">\r\n<Составитель КодОрг=\"12\"/>\r\n"
           "<Данные115 Ид=\"1\">\r\n" + std::string(data) + "</Данные115>\r\n<ИнфПК ИмяПК=\"QUARN\" />\r\n</Ф0409115>\r\n";
}


// The number of codes a part lists in a direction on a date.
int Listed(const Part &p, bool toXml, std::string_view date) {
    // The date string goes through the converters' own parser, so a case is compared with the
    // limits in the layout the same way as a report date is.
    const platform::Date d = ParseReportDate(date, {2026, 12, 27});
    int n = 0;
    for (const RowCode &c : p.codes) {
        // A code has one dated condition per direction, so a single list can have two lengths on
        // the same day: Справочно of GenerationV2 counts 23 codes to XML and 24 to text on
        // 02.10.2022.
        const Dated &w = toXml ? c.toXml : c.toText;
        n += Applies(w.when, w.date, d) ? 1 : 0;
    }
    return n;
}

// Returns a reference into the generation's own list, which has to outlive the use. An unknown
// container records a failure and yields the first part, so the caller's table runs on to its end;
// the list must therefore not be empty.
const Part &PartOf(const Generation &g, std::string_view container) {
    for (const Part &p : g.parts)
        if (p.container == container) return p;
    ADD_FAILURE() << "no part " << container;
    return g.parts.front();
}

// Many cases come in pairs on both sides of a limit. Раздел1 of GenerationV2 lists 50 codes on
// 01.04.2021, 54 the day after and 56 on 02.10.2022, so a limit moved by one day fails here even
// if the codes are right. A code added to the layout or dated anew changes the counts of its part
// for the direction concerned.
TEST(Form0409115, CodeListsHoldTheirCodesOnEachDate) {
    struct Case {
        const Generation &(*generation)();
        const char *container;
        bool toXml;
        const char *date;
        int count;
    } cases[] = {
        {GenerationV2, "Раздел1", false, "01.04.2021", 50},
        {GenerationV2, "Раздел1", false, "02.04.2021", 54},
        {GenerationV2, "Раздел1", false, "02.10.2022", 56},
        {GenerationV2, "Раздел1.1", false, "02.10.2022", 12},
        {GenerationV2, "Раздел2", true, "01.04.2021", 48},
        {GenerationV2, "Раздел2", true, "02.04.2021", 64},
        {GenerationV2, "Раздел3", true, "01.04.2021", 75},
        {GenerationV2, "Раздел3", true, "02.04.2021", 77},
        {GenerationV2, "Справочно", true, "01.04.2021", 14},
        {GenerationV2, "Справочно", true, "02.04.2021", 16},
        {GenerationV2, "Справочно", true, "02.10.2022", 23},
        {GenerationV2, "Справочно", false, "02.10.2022", 24},  // and row 3
        {GenerationV2, "СправочноФинАктив", true, "02.10.2022", 13},
        {GenerationV03, "Раздел1", false, "01.01.2017", 37},
        {GenerationV03, "Раздел1", false, "02.01.2017", 40},
        {GenerationV03, "Раздел2", true, "01.01.2017", 46},
        {GenerationV03, "Раздел2", false, "01.01.2017", 48},
        {GenerationV03, "Раздел2", true, "02.01.2017", 48},
        {GenerationV03, "Раздел3", true, "02.01.2017", 75},
        {GenerationV03, "Справочно", true, "02.01.2017", 15},
        {GenerationV02, "Раздел2", true, "01.02.2013", 40},
        {GenerationV02, "Раздел3", true, "01.02.2013", 49},
        {GenerationV02, "Справочно", true, "01.02.2013", 14},
        {GenerationV01, "Раздел1", false, "01.01.2013", 32},
        {GenerationV01, "Раздел2", true, "01.01.2013", 37},
        {GenerationV01, "Раздел2", false, "01.01.2013", 38},
        {GenerationV01, "Раздел3", true, "01.01.2013", 53},
        {GenerationV01, "Справочно", true, "01.01.2013", 16},
        {GenerationV01, "Справочно", false, "01.01.2013", 24},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Listed(PartOf(c.generation(), c.container), c.toXml, c.date), c.count)
            << c.container << (c.toXml ? " to XML " : " to text ") << c.date;
}

// The parts of each generation in the order both directions write them.
TEST(Form0409115, GenerationsListTheirParts) {
    // The vectors are compared element by element, so two parts that change places fail just as a
    // missing one does.
    auto containers = [](const Generation &g) {
        std::vector<std::string_view> names;
        for (const Part &p : g.parts) names.push_back(p.container);
        return names;
    };
    using V = std::vector<std::string_view>;
    EXPECT_EQ(containers(GenerationV2()),
              (V{"Раздел1", "Раздел1.1", "Раздел2", "Раздел3", "Раздел4", "Справочно", "СправочноСтр4",
                 "СправочноСпрСтоим", "СправочноФинАктив"}));
    EXPECT_EQ(containers(GenerationV03()),
              (V{"Раздел1", "Раздел2", "Раздел3", "Раздел4", "Справочно", "СправочноСтр4", "СправочноСтр6"}));
    EXPECT_EQ(containers(GenerationV02()),
              (V{"Раздел1", "Раздел2", "Раздел3", "Раздел4", "Справочно", "СправочноСтр4"}));
    EXPECT_EQ(containers(GenerationV01()), (V{"Раздел1", "Раздел2", "Раздел3", "Справочно"}));
}

// The elements here have fixed names and hold the code in an attribute. The input mixes rows that
// match a listed code with rows that do not, since the output follows the list of codes and not
// the input: a listed code gets its element even when no line supplies values for it.
TEST(Form0409115, TextToXmlRowsOfTheLaterGenerations) {
    // The line of section 1.1 has a code but an empty value. In F115A_SP61 the code of the second
    // line starts with a blank, and the only line of F115A_SP6 has the code "9", which is not
    // listed.
    const std::string sections =
        test::QuarnSection("F115A_1", "\"1\"\r\n\"\"\r\n") + test::QuarnSection("F115A_11", "\"1\"\r\n\"1.1\",\"\"\r\n") +
        test::QuarnSection("F115A_SP61", "\"1.1\",\"100\",\"\",\" x \"\r\n\" 1.2\",\"7\"\r\n\"2\",\"5\"\r\n") +
        test::QuarnSection("F115A_SP6", "\"9\",\"1\"\r\n");
    const std::string data = Data(test::RunConversion(Text("KTD", "v3.0.4.5", sections, "01.11.2022")));
    // An empty row code in section 1 is kept as an empty attribute. Раздел2 has to follow
    // directly, and that is what shows Раздел1.1 is missing.
    EXPECT_NE(data.find("<Раздел1>\n<КачествоАктивов НомСтрокиР1=\"1\" />\n<КачествоАктивов НомСтрокиР1=\"\" />\n"
                        "</Раздел1>\n<Раздел2>"),
              std::string::npos)
        << data;  // section 1.1 without a value leaves no trace
    // The empty third value of the line gives no attribute at all, while " x " keeps its blanks:
    // values are copied, not trimmed.
    EXPECT_NE(data.find("<НомСтрокиФинАктив НомСтрокиФинАктив=\"1.1\" БалСтФинАктив=\"100\" БалСтбезКоррКК1=\" x \" />"),
              std::string::npos);
    // Row 1.2 is still written because it is listed, but without the 7 from the unmatched line.
    EXPECT_NE(data.find("<НомСтрокиФинАктив НомСтрокиФинАктив=\"1.2\" />"), std::string::npos);  // " 1.2" is no code
    EXPECT_NE(data.find("<НомСтрокиФинАктив НомСтрокиФинАктив=\"2\" БалСтФинАктив=\"5\" />"), std::string::npos);
    // A cost section whose lines match no code still gives its three rows; page 4 without lines gives nothing.
    EXPECT_NE(data.find("<СправочноСпрСтоим>\n<НомСтрокиСпрСтоим НомСтрокиСпрСтоим=\"1\" />\n"), std::string::npos);
    EXPECT_EQ(data.find("СправочноСтр4"), std::string::npos);
    // The financial assets up to 01.04.2021 take 13 values after the code.
    const std::string early = Data(test::RunConversion(
        Text("KTD", "v2.0.4.5", test::QuarnSection("F115A_SP61", "\"3\",\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\",\"10\","
                                                    "\"11\",\"12\",\"13\"\r\n"),
             "01.04.2021")));
    // The last five of the 13 values, 9 to 13, must land in the five РВПФактКК attributes, and the
    // closing "/>" in the expected text shows that nothing comes after them. A column too many or
    // too few earlier in the row would shift these numbers.
    EXPECT_NE(early.find("РВПФактКК1=\"9\" РВПФактКК2=\"10\" РВПФактКК3=\"11\" РВПФактКК4=\"12\" РВПФактКК5=\"13\" />"),
              std::string::npos);
}

// In the early versions the code is part of the element name, "_" and then the code, so "1.1"
// becomes _1.1 and an empty code leaves a bare _. This is why a code has to be fit for an XML
// name, which the cases at the end check.
TEST(Form0409115, TextToXmlRowsNamedByTheirCodes) {
    // The F115D_1 line is a decoy: its 9 would turn up if the section were chosen by the form code
    // KEL. The two F115A_SP4 lines differ in their second value, and with it the meaning of the
    // fourth: after "1" it is КодСтраны, after "0" it is ИНН.
    const std::string sections =
        test::QuarnSection("F115A_1", "\"\",\"100\"\r\n\"1.1\"\r\n") + test::QuarnSection("F115A_2", "\"1.1\",\"5\",\"6\"\r\n") +
        test::QuarnSection("F115A_SP4", "\"1\",\"1\",\"Орг\",\"840\",\"12\"\r\n\"2\",\"0\",\"Орг2\",\"77\",\"13\"\r\n") +
        test::QuarnSection("F115D_1", "\"9\",\"9\"\r\n");
    const Conversion c = test::RunConversion(Text("KEL", "v0.2.4.", sections, "01.02.2013"));
    ASSERT_EQ(c.code, "0") << c.message;
    const std::string data = Data(c);
    // v0.2.4. reads the F115A_ sections whatever the form code.
    EXPECT_NE(data.find("<Раздел1>\n<_ СуммаТреб=\"100\" />\n<_1.1 />\n</Раздел1>"), std::string::npos) << data;
    EXPECT_NE(data.find("<_1.1 СуммаТреб=\"5\" РВПСформ=\"6\" />"), std::string::npos);
    // No section of the input supplies row 5 of Справочно, yet its empty element closes the
    // container.
    EXPECT_NE(data.find("<_5 />\n</Справочно>"), std::string::npos);
    // НомерЛиц only where the row carries ИНН.
    EXPECT_NE(data.find("КодСтраны=\"840\" \nКолЦБ=\"\" "), std::string::npos);
    // The second line has ИНН 77 and so keeps its 13 as НомерЛиц; the 12 of the first line, which
    // has a country code, is dropped.
    EXPECT_NE(data.find("ИНН=\"77\" \nНомерЛиц=\"13\" \n"), std::string::npos);
    // A row number that cannot follow "_" in an element name is refused.
    const test::Outcome cases[] = {
        {Text("KTD", "v0.1.4.", test::QuarnSection("F115A_1", "\"1 2\"\r\n"), "01.01.2013"), "-1",
         "в Quarn-file недопустимый код строки 1 2 в строке 6"},
        {Text("KTD", "v0.1.4.", test::QuarnSection("F115A_1", "\"1/2\"\r\n"), "01.01.2013"), "-1",
         "в Quarn-file недопустимый код строки 1/2 в строке 6"},
    };
    test::ExpectOutcomes(cases);
}

// From v0.3.4. on the sections are the form code's: "F" and "G" codes read
// as their "K" twins. The own explanatory section opens Пояснение.
TEST(Form0409115, SectionsAndExplanationByFormCode) {
    // The three sections hold the same row with the values 1, 2 and 3, so the value found in the
    // output tells which section was read.
    const std::string sections = test::QuarnSection("F115A_2", "\"1\",\"1\"\r\n") + test::QuarnSection("F115D_2", "\"1\",\"2\"\r\n") +
                                 test::QuarnSection("F115BG_2", "\"1\",\"3\"\r\n");
    struct Case {
        const char *code;
        const char *row;
    } cases[] = {{"KTD", "1"}, {"FTD", "1"}, {"GTD", "1"}, {"KEL", "2"}, {"FEL", "2"}, {"KMN", "3"}};
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(Text(c.code, "v2.1.4.5", sections));
        EXPECT_NE(Data(r).find("НомСтрокиР2=\"1\" СуммаТреб=\"" + std::string(c.row) + "\""), std::string::npos)
            << c.code;
    }
    // For KEL the text comes from F115D_FTX, but the cases expect Пояснение only when F115A_FTX is
    // there as well; KMN needs no more than its own F115BG_FTX. An empty section opens no element.
    struct Explained {
        const char *code;
        std::string sections;
        const char *text;  // nullptr: no Пояснение
    } explained[] = {
        {"KTD", test::QuarnSection("F115A_FTX", "\"а\"\r\n"), "а"},
        {"KTD", test::QuarnSection("F115A_FTX", ""), nullptr},
        {"KMN", test::QuarnSection("F115BG_FTX", "\"г\"\r\n"), "г"},
        {"KEL", test::QuarnSection("F115D_FTX", "\"д\"\r\n"), nullptr},
        {"KEL", test::QuarnSection("F115A_FTX", "\"а\"\r\n") + test::QuarnSection("F115D_FTX", "\"д\"\r\n"), "д"},
    };
    for (const Explained &e : explained) {
        const std::string xml = test::RunConversion(Text(e.code, "v2.1.4.5", e.sections)).result;
        if (!e.text)
            EXPECT_EQ(xml.find("<Пояснение>"), std::string::npos) << e.sections;
        else
            EXPECT_NE(xml.find("<Пояснение>\r\n" + std::string(e.text) + "\r\n</Пояснение>"), std::string::npos)
                << e.sections;
    }
}

// One stored report per direction is given other versions and dates, so a case differs from a
// convertible report in just those two places. Each limit is tried on its last refused and first
// admitted day, or the reverse for an end date.
TEST(Form0409115, VersionWindows) {
    const std::string text = test::LoadCase("0409115/ktd-v3.0-2022-10-02.txt").input;
    const std::string xml = test::LoadCase("0409115/xml-ktd-v3.0-2022-10-02.xml").input;
    // Text reports write the date as day.month.year and XML reports as year-month-day, so each
    // lambda must get its date in the form of its own direction.
    auto textAt = [&](std::string_view version, std::string_view date) {
        return test::WithReportDate(ReplaceFirst(text, "v3.0.4.5", version), date);
    };
    auto xmlAt = [&](std::string_view version, std::string_view date) {
        return test::WithReportDate(ReplaceFirst(xml, "v3.0.4.5", version), date);
    };
    const char *late = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *lateXml = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    // The message lists the admitted versions in a fixed order and is compared as a whole, so
    // admitting a further version means changing it here too.
    const char *refusal =
        "версии МетаДанных<> urn:cbr-ru:rep0409115:(v0.1.4. или v0.2.4. или v0.3.4. или v0.4.4.5 или v2.0.4.4 или "
        "v2.0.4.5 или v2.1.4.5 или v3.0.4.5)";
    const test::Outcome cases[] = {
        {textAt("v0.1.4.", "31.01.2013"), "0", ""},
        {textAt("v0.1.4.", "01.02.2013"), "-1", late},
        {textAt("v0.2.4.", "31.01.2013"), "-1", late},
        {textAt("v0.2.4.", "01.02.2013"), "0", ""},
        {textAt("v0.3.4.", "31.01.2015"), "-1", late},
        {textAt("v0.3.4.", "01.02.2015"), "0", ""},
        {textAt("v0.4.4.5", "31.01.2016"), "-1", late},
        {textAt("v0.4.4.5", "01.02.2016"), "0", ""},
        {textAt("v2.0.4.5", "01.01.2019"), "-1", late},
        {textAt("v2.0.4.5", "02.01.2019"), "0", ""},
        {textAt("v2.0.4.5", "01.01.2024"), "0", ""},
        {textAt("v2.1.4.5", "01.04.2021"), "-1", late},
        {textAt("v2.1.4.5", "02.04.2021"), "0", ""},
        {textAt("v3.0.4.5", "01.10.2022"), "-1", late},
        {textAt("v0.4.4", "02.10.2022"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {xmlAt("v0.1.4.", "2013-01-31"), "0", ""},
        {xmlAt("v0.1.4.", "2013-02-01"), "-1", lateXml},
        {xmlAt("v0.2.4.", "2013-01-31"), "-1", lateXml},
        {xmlAt("v0.2.4.", "2013-02-01"), "0", ""},
        {xmlAt("v2.1.4.5", "2021-04-01"), "-1", lateXml},
        {xmlAt("v2.1.4.5", "2021-04-02"), "0", ""},
        {xmlAt("v3.0.4.5", "2022-10-01"), "-1", lateXml},
        {xmlAt("v0.4.4", "2022-10-02"), "-1", refusal},
        {xmlAt("v0.1.4.5", "2013-01-31"), "-1", refusal},
        // The namespace is the attribute xmlns, wherever it stands, and no other attribute's value.
        {ReplaceFirst(xml, "<Ф0409115 xmlns=\"urn:cbr-ru:rep0409115:v3.0.4.5\"",
                      "<Ф0409115 a=\"b\" xmlns=\"urn:cbr-ru:rep0409115:v3.0.4.5\""),
         "0", ""},
        {ReplaceFirst(xml, "<Ф0409115 xmlns=\"urn:cbr-ru:rep0409115:v3.0.4.5\"",
                      "<Ф0409115 a=\"urn:cbr-ru:rep0409115:v3.0.4.5\" xmlns=\"u\""),
         "-1", refusal},
    };
    test::ExpectOutcomes(cases);
}

TEST(Form0409115, XmlToTextOfTheNamedGenerations) {
    // The attributes stand out of column order, and in section 3 the code comes after a value or
    // has blanks around it. The result is right only if attributes are found by name and not by
    // position.
    const std::string data =
        "<Раздел1>\r\n<КачествоАктивов НомСтрокиР1=\"4.3.1\" КК5=\"1\" ПЗСвыше180Д=\"2\" РВПФактКК5=\"3\" КК4=\"4\" />\r\n"
        "</Раздел1>\r\n<Раздел3>\r\n<ПортфелиСсудФЛ СуммаТреб=\"5\" НомСтрокиР3=\"1.1\" />\r\n"
        "<ПортфелиСсудФЛ НомСтрокиР3=\" 1.2 \" СуммаТреб=\"6\" />\r\n</Раздел3>\r\n"
        "<СправочноСтр4>\r\n<НомСтрокиСпр4 НомСтрокиСпр4=\"1\" КодСтраны=\"840\" ИНН=\"77\" />\r\n</СправочноСтр4>\r\n";
    // A kind no variant has names sections 1 and 1.1 by the key.
    const Conversion c = test::RunForm(kForm0409115MN, Xml("v3.0.4.5", "2022-10-02", data, "иной отчет"));
    ASSERT_EQ(c.code, "0") << c.message;
    // Values 7, 11 and 18 of this row stay empty.
    std::string row431 = "\"4.3.1\",\"\",\"\",\"\",\"\",\"4\"";
    // Six values are written above and this loop adds 13 empty ones, so the row must have 19. КК5,
    // ПЗСвыше180Д and РВПФактКК5 are given in the XML but do not reach the text for this code.
    for (int k = 7; k <= 19; ++k) row431 += ",\"\"";
    EXPECT_NE(test::SectionOf(c, "F115BG_1").find(row431 + "\n"), std::string::npos);
    // The XML has no Раздел1.1, but the section must still be written; "absent" is what SectionOf
    // returns for one that is not there.
    EXPECT_NE(test::SectionOf(c, "F115BG_11"), "absent");
    // Keys by name, their blanks trimmed, in section 3 as in the others.
    EXPECT_NE(test::SectionOf(c, "F115BG_3").find("\"1.1\",\"5\",\"\",\"\"\n\"1.1.1\""), std::string::npos);
    EXPECT_NE(test::SectionOf(c, "F115BG_3").find("\"1.2\",\"6\",\"\",\"\"\n"), std::string::npos);
    // The element has both КодСтраны and ИНН. They share the fourth value, the country code takes
    // it, and 77 appears nowhere.
    EXPECT_EQ(test::SectionOf(c, "F115BG_SP4"), "\"1\",\"\",\"\",\"840\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n");
    EXPECT_EQ(test::SectionOf(c, "F115A_PRP"), "absent");
    // The regular report's periodicity as a digit; v0.2.4. to v0.4.4.5 read row 5 from every element of
    // code 5, whatever its attribute order.
    const std::string row5 = "<Справочно>\r\n<НомСтрокиСпр НомСтрокиСпр=\"5\" Значение=\"8\" />\r\n"
                             "<НомСтрокиСпр Значение=\"9\" НомСтрокиСпр=\"5\" />\r\n</Справочно>\r\n";
    const Conversion old = test::RunConversion(ReplaceFirst(Xml("v0.3.4.", "2016-01-01", row5), "месячная", "Полугодовая"));
    ASSERT_EQ(old.code, "0") << old.message;
    // Both elements of code 5 give a row, in document order, instead of the second replacing the
    // first.
    EXPECT_EQ(test::SectionOf(old, "F115A_SP5"), "\"5\",\"8\"\n\"5\",\"9\"\n");
    EXPECT_EQ(test::SectionOf(old, "F115A_PRP"), "\"3\"\n");
    // Section 1.1 and the financial assets are parts of GenerationV2 alone, so an older version
    // does not write even an empty section for them.
    EXPECT_EQ(test::SectionOf(old, "F115A_11"), "absent");
    EXPECT_EQ(test::SectionOf(old, "F115A_SP61"), "absent");
    // A report date that is none stops at the first dated list.
    const test::Outcome cases[] = {
        {Xml("v3.0.4.5", "2022-1-2", ""), "-2222", "в XML-file недопустимая дата 2022-1-2 в ОтчДата элемента Ф0409115"},
    };
    test::ExpectOutcomes(cases);
}

// Descriptors are compared by address, so both directions must hand out the very same object for a
// key; an equal copy would fail.
TEST(Form0409110And115, EveryKeyReachesBothConverters) {
    struct Case {
        std::int32_t key;
        const FormDescriptor *form;
    } cases[] = {{110, &form0409110::kForm0409110}, {1101, &form0409110::kForm0409110SK},
                 {1102, &form0409110::kForm0409110DO}, {115, &kForm0409115},
                 {1151, &kForm0409115EL}, {1152, &kForm0409115MN}};
    for (const Case &c : cases) {
        EXPECT_EQ(ConverterOf(c.key, Direction::ToXml), c.form) << c.key;
        EXPECT_EQ(ConverterOf(c.key, Direction::ToText), c.form) << c.key;
    }
}

}  // namespace
}  // namespace quarnxml::form0409115
