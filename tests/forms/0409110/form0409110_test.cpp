/*
 * Runs reports of form 0409110 through the converter in both directions and compares the rows,
 * codes and messages that come out. Text and Xml build small reports around the content a test
 * supplies; Data and test::SectionOf cut out the part to compare. The report code or the root's
 * periodicity picks the section names, the namespace version picks which parts exist, and the
 * report date picks the code lists and whether a version is accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/form.h"
#include "forms/0409110/form0409110.h"
#include "forms/0409110/row_codes.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409110 {
namespace {

using test::ReplaceFirst;

constexpr std::string_view kNs = "urn:cbr-ru:rep0409110:";

std::string Text(std::string_view code, std::string_view version, std::string_view sections,
                 std::string_view date = "01.07.2021", std::string_view noData = "") {
    return test::QuarnReport(code, "0409110", std::string(kNs) + std::string(version), sections, date, noData);
}

// The lines compared end in \n, though the XML itself has \r\n.
std::string Data(const Conversion &c) { return test::DataLines(c.result, "<Данные110", "</Данные110>"); }

// The XML of a report: the root's attributes after the namespace, then the data element's content.
std::string Xml(std::string_view version, std::string_view date, std::string_view data,
                std::string_view attrs = "Периодичность=\"месячная\"", std::string_view head = {}) {
    const std::string ns = head.empty() ? "xmlns=\"" + std::string(kNs) + std::string(version) + "\"" : std::string(head);
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф0409110 " + ns + " ОтчДата=\"" + std::string(date) +
           "\" " + std::string(attrs) + ">\r\n<Составитель КодОрг=\"12\"/>\r\n<Данные110 Ид=\"1\">\r\n" +
           std::string(data) + "</Данные110>\r\n<ИнфПК ИмяПК=\"QUARN\" />\r\n</Ф0409110>\r\n";
}

std::vector<std::string_view> CodesOn(std::span<const DatedCode> list, std::string_view date) {
    return CodesAt(list, ParseReportDate(date, {2026, 12, 27}));
}

// Several dates stand in pairs around a change: part 3 of CodesV3 has 85 codes on 01.05.2021 and
// 32 a day later, and 42 on 02.10.2022 after 32 the day before. A count of 0 is a part without
// codes in that version.
TEST(Form0409110, CodeListsHoldTheirCodesOnEachDate) {
    struct Case {
        PartCodes (*codes)();
        const char *date;
        std::array<int, 6> counts;  // parts 1, 2, 3, 3.1, 4, 5
    } cases[] = {
        {CodesV3, "01.05.2021", {68, 28, 85, 52, 62, 3}},
        {CodesV3, "02.05.2021", {68, 28, 32, 28, 58, 3}},
        {CodesV3, "01.10.2022", {68, 28, 32, 28, 58, 3}},
        {CodesV3, "02.10.2022", {70, 30, 42, 28, 61, 3}},
        {CodesV2, "01.04.2019", {62, 28, 3, 0, 61, 0}},
        {CodesV01, "01.07.2016", {33, 26, 3, 0, 48, 0}},
        {CodesV01, "02.07.2016", {33, 30, 2, 0, 48, 0}},
        {CodesV01, "02.01.2017", {33, 30, 2, 0, 43, 0}},
        {CodesV01, "03.01.2017", {33, 30, 2, 0, 49, 0}},
        {CodesV01, "02.01.2018", {33, 32, 2, 0, 70, 0}},
    };
    for (const Case &c : cases) {
        const PartCodes lists = c.codes();
        // Part 3.1 takes index 3, so the "part" in a failure message is an index: 2 means part 3,
        // but 4 means part 4.
        for (std::size_t p = 0; p < lists.size(); ++p) EXPECT_EQ(static_cast<int>(CodesOn(lists[p], c.date).size()), c.counts[p]) << c.date << " part " << p;
    }
    // The row number is the place in the date's list.
    const auto at = [](std::string_view date) { return CodesOn(CodesV3()[0], date); };
    // Indexes start at 0 and rows at 1, so index 23 is row 24. The list grows from 68 to 70 codes
    // on this date, which moves A474/16.4 from index 42 to 44; a row number has a meaning only
    // together with its date.
    EXPECT_EQ(at("02.10.2022")[23], "A/4.1");
    EXPECT_EQ(at("02.10.2022")[43], "A474/16.3.1");
    EXPECT_EQ(at("02.10.2022")[44], "A474/16.4");
    EXPECT_EQ(at("01.10.2022")[42], "A474/16.4");
}

// Each line's row as it stands: the codes and amounts, the two blanks, the
// comments of Раздел4 and the quoted values of Раздел5.
TEST(Form0409110, TextToXmlRowTexts) {
    // In parts 1 to 3.1 the second field is the amount: an empty one drops the row, as 6101 and
    // 5201 show, while the zeros of D_0 in part 4 are kept. F110_4 writes codes with underscores
    // and F110_4COMM with a slash and dots, so both must meet as 1/2.3 for the comment to reach
    // its row.
    const std::string sections =
        "BEGIN_FORM F110_1 FULL\r\n\"1\",\"1000\",\"20202\",\"810\"\r\n\"2\",\"5\",\"*\",\"810\"\r\nEND_FORM F110_1 0\r\n"
        "BEGIN_FORM F110_2 FULL\r\n\"1\",\"7\",\"\",\"4.1\"\r\nEND_FORM F110_2 0\r\n"
        "BEGIN_FORM F110_3 FULL\r\n\"1\",\"\",\"6101\",\"-\"\r\n\"2\",\"9\",\"1-2-3\",\"-\"\r\nEND_FORM F110_3 0\r\n"
        "BEGIN_FORM F110_3_1 FULL\r\n\"1\",\"\",\"5201\",\"-\"\r\nEND_FORM F110_3_1 0\r\n"
        "BEGIN_FORM F110_4 FULL\r\n\"1\",\"10\",\"2\",\"-\",\"1_2_3\"\r\n\"2\",\"0\",\"0\",\"-\",\"D_0\"\r\nEND_FORM F110_4 0\r\n"
        "BEGIN_FORM F110_4COMM FULL\r\n"
        "\"1/2.3\",\"Комментарий\",\"1\",\"1\",\"\"\r\n\"\",\"первый\",\"1\",\"0\",\"1\"\r\n"
        "\"\",\"второй\",\"1\",\"0\",\"2\"\r\n\"D/0\",\"без пары 1 и 0\",\"0\",\"1\",\"\"\r\nEND_FORM F110_4COMM 0\r\n"
        "BEGIN_FORM F110_5 FULL\r\n\"1\",\"\",\" 4 \",\"-\",\"CD1\"\r\n\"2\",\"\",\"\",\"-\",\"CD2\"\r\n\"3\",\"8\"\r\n"
        "END_FORM F110_5 0\r\n";
    // A "*" account leaves just the letter, so "*","810" gives A/810, and 1-2-3 loses its dashes.
    // Раздел3.1 stays as an empty element although its row was dropped. The two comment lines are
    // joined with a blank; D/0, whose comment has no such pair, gets no ПояснСообщ. In Раздел5 " 4
    // " keeps its blanks, CD2 without amounts is left out, and the short third row yields an empty
    // code.
    const std::string expected =
        "<Данные110 Ид=\"1\">\n<Раздел1>\n<Код Код=\"A20202/810\"  Сумма=\"1000\" />\n<Код Код=\"A/810\"  Сумма=\"5\" />\n"
        "</Раздел1>\n<Раздел2>\n<Код Код=\"S/4.1\"  Сумма=\"7\" />\n</Раздел2>\n"
        "<Раздел3>\n<Код Код=\"123\"  Сумма=\"9\" />\n</Раздел3>\n<Раздел3.1>\n</Раздел3.1>\n"
        "<Раздел4>\n<Код Код=\"1/2.3\" СуммаРуб=\"10\" СуммаВал=\"2\"  ПояснСообщ=\"первый второй\" />\n"
        "<Код Код=\"D/0\" СуммаРуб=\"0\" СуммаВал=\"0\"  />\n</Раздел4>\n"
        "<Раздел5>\n<Код Код=\"CD1\" СуммаВал=\" 4 \" />\n<Код Код=\"\" СуммаРуб=\"8\" />\n</Раздел5>\n</Данные110>\n";
    const Conversion c = test::RunConversion(Text("K7", "v3.1.4.5", sections));
    ASSERT_EQ(c.code, "0") << c.message;
    EXPECT_EQ(Data(c), expected);

    // Without Раздел5 before v3.1.4.5; a Раздел5 without amounts is not written; the irregular report has no Раздел4;
    // an "F7" report reads the "F110_" sections.
    const std::string v30 = Data(test::RunConversion(Text("K7", "v3.0.4.5", sections)));
    EXPECT_EQ(v30.find("Раздел5"), std::string::npos);
    EXPECT_NE(v30.find("Раздел3.1"), std::string::npos);
    // With 4 and 8 gone, none of the three F110_5 rows has an amount, and the element itself goes,
    // unlike Раздел3.1, which stays empty.
    const std::string noAmounts = ReplaceFirst(ReplaceFirst(sections, "\" 4 \"", "\"\""), "\"3\",\"8\"", "\"3\"");
    EXPECT_EQ(Data(test::RunConversion(Text("K7", "v3.1.4.5", noAmounts))).find("Раздел5"), std::string::npos);
    const std::string v01 = Data(test::RunConversion(Text("K7", "v0.1.4.5", sections)));
    EXPECT_EQ(v01.find("Раздел3.1"), std::string::npos);
    // ReplaceFirst changes one place per call: the inner call renames the BEGIN line, and the
    // outer one then finds the name in the END line. The other sections keep their F110_ names,
    // which the checks on parts 2 and 5 rest on.
    const std::string ksk = ReplaceFirst(ReplaceFirst(sections, "F110_1 ", "F110D_1 "), "F110_1 0", "F110D_1 0");
    const std::string irregular = Data(test::RunConversion(Text("KSK", "v3.1.4.5", ksk)));
    EXPECT_EQ(irregular.find("Раздел4"), std::string::npos);
    EXPECT_NE(irregular.find("<Код Код=\"A20202/810\"  Сумма=\"1000\" />"), std::string::npos);
    EXPECT_EQ(irregular.find("Раздел2"), std::string::npos);  // F110_2 is key 110's
    EXPECT_NE(irregular.find("Раздел5"), std::string::npos);  // F110_5 for every code
    EXPECT_EQ(Data(test::RunConversion(Text("F7", "v3.1.4.5", sections))), expected);
}

TEST(Form0409110, NoDataFromTheKeysSection) {
    const std::string ftx4 = "BEGIN_FORM F110_FTX4 FULL\r\n\"2\",\"Нет данных\",\"3\",\"1\",\"\"\r\nEND_FORM F110_FTX4 0\r\n";
    Conversion c = test::RunConversion(Text("K7", "v3.1.4.5", ftx4, "01.07.2021", "0"));
    ASSERT_EQ(c.code, "0") << c.message;
    EXPECT_NE(c.result.find("<НетДанных КодНепредставления=\"2\" />\r\n<Пояснение>\r\nНет данных\r\n</Пояснение>"),
              std::string::npos);
    // Key 1102 has no such section.
    c = test::RunConversion(Text("KDO", "v3.1.4.5", ReplaceFirst(ReplaceFirst(ftx4, "F110_", "F110K_"), "F110_", "F110K_"), "01.07.2021", "0"));
    // Both lines of the section were renamed to F110K_FTX4, yet nothing is read from it, so the
    // code stays empty.
    EXPECT_NE(c.result.find("<НетДанных КодНепредставления=\"\" />"), std::string::npos);
    EXPECT_EQ(c.result.find("Пояснение"), std::string::npos);
}

TEST(Form0409110, VersionWindowsOfEachDirection) {
    const std::string text = test::LoadCase("0409110/k7-v3.1.txt").input;
    const std::string xml = test::LoadCase("0409110/k7-v3.1-2022-10-02.xml").input;
    auto textAt = [&](std::string_view version, std::string_view date) {
        return test::WithReportDate(ReplaceFirst(text, "v3.1.4.5", version), date);
    };
    auto xmlAt = [&](std::string_view version, std::string_view date) {
        return test::WithReportDate(ReplaceFirst(xml, "v3.1.4.5", version), date);
    };
    const char *late = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *lateXml = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    const std::string refusal =
        "версии МетаДанных<>urn:cbr-ru:rep0409110:v0.1.4.5 или <> urn:cbr-ru:rep0409110:v2.0.4.5 или <> "
        "urn:cbr-ru:rep0409110:v3.0.4.5 или <> urn:cbr-ru:rep0409110:v3.1.4.5==";
    // The refusal ends in "==" followed by the namespace that was read. Both strings have to
    // outlive the cases, which are built from their c_str() pointers.
    const std::string namedRefusal = refusal + "urn:cbr-ru:rep0409110:v3.2.4.5";
    const test::Outcome cases[] = {
        {textAt("v0.1.4.5", "31.12.2015"), "-1", late},
        {textAt("v0.1.4.5", "01.01.2016"), "0", ""},
        {textAt("v2.0.4.5", "01.01.2019"), "-1", late},
        {textAt("v2.0.4.5", "02.01.2019"), "0", ""},
        {textAt("v3.0.4.5", "31.01.2020"), "-1", late},
        {textAt("v3.0.4.5", "01.02.2020"), "0", ""},
        {textAt("v3.1.4.5", "30.06.2021"), "-1", late},
        {textAt("v3.1.4.5", "01.07.2021"), "0", ""},
        {textAt("v3.2.4.5", "01.07.2021"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {xmlAt("v0.1.4.5", "2015-12-31"), "-1", lateXml},
        {xmlAt("v0.1.4.5", "2016-01-01"), "0", ""},
        {xmlAt("v2.0.4.5", "2019-01-01"), "-1", lateXml},
        {xmlAt("v2.0.4.5", "2019-01-02"), "0", ""},
        {xmlAt("v3.0.4.5", "2020-02-29"), "-1", lateXml},
        {xmlAt("v3.0.4.5", "2020-03-01"), "0", ""},
        {xmlAt("v3.1.4.5", "2021-06-30"), "-1", lateXml},
        {xmlAt("v3.1.4.5", "2021-07-01"), "0", ""},
        // The namespace read is named in the refusal; none when the root has none.
        {xmlAt("v3.2.4.5", "2022-10-02"), "-1", namedRefusal.c_str()},
        {ReplaceFirst(xml, "xmlns=\"urn:cbr-ru:rep0409110:v3.1.4.5\"", "a=\"b\""), "-1", refusal.c_str()},
        // Capitals pass the namespace reading but not the check after assembly.
        {ReplaceFirst(xml, "xmlns=", "XMLNS="), "-1", "в XML-file отсутствует версия МетаДанных"},
    };
    test::ExpectOutcomes(cases);
}

// The key comes from the root's periodicity whatever key the report was sent with.
TEST(Form0409110, XmlToTextTakesTheKeyFromTheRoot) {
    const std::string data = "<Раздел4>\r\n<Код Код=\"D/0\" СуммаРуб=\"1\" />\r\n</Раздел4>\r\n";
    struct Case {
        const char *attrs;
        const char *code;     // of the header line
        const char *section;  // the one of part 1
    } cases[] = {
        {"Периодичность=\"месячная\"", "K7", "F110_1"},
        {"Периодичность=\"суточная\"", "KSK", "F110D_1"},
        {"Периодичность=\"нерегулярная\"", "KSK", "F110D_1"},
        {"Периодичность=\"по требованию\"", "KDO", "F110K_4"},
        // The words in another attribute decide nothing.
        {"Периодичность=\"месячная\" ВидОтчета=\"нерегулярная, по требованию\"", "K7", "F110_1"},
    };
    for (const Case &c : cases) {
        // RunForm gets the same form for each row, so the differing header codes come from the
        // root's attributes.
        const Conversion r = test::RunForm(kForm0409110, Xml("v3.1.4.5", "2021-07-01", data, c.attrs));
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_TRUE(r.result.starts_with("BEGIN_REPORT " + std::string(c.code) + " ")) << c.attrs;
        // SectionOf gives "absent" for a section that is not in the text and an empty string for
        // one without rows.
        EXPECT_NE(test::SectionOf(r, c.section), "absent") << c.attrs;
    }
}

TEST(Form0409110, XmlToTextRowsTheirTailsAndTheNoDataSection) {
    // Attributes come in either order, Раздел3.1 stands after Раздел5, and A/3.3 appears twice.
    // The report date used first is 1 April, the start of a quarter, so parts 2 and 3.1 are
    // written.
    const std::string data =
        "<Раздел1>\r\n<Код Сумма=\"5\" Код=\"A/3.2\" />\r\n<Код Код=\"A/3.3\" Сумма=\"6\" />\r\n"
        "<Код Код=\"A/3.3\" Сумма=\"7\" />\r\n</Раздел1>\r\n"
        "<Раздел4>\r\n<Код Код=\"D/0.1\" СуммаРуб=\"10\" СуммаВал=\"2\" ПояснСообщ=\" abc \" />\r\n</Раздел4>\r\n"
        "<Раздел5>\r\n<Код Код=\"CD1\" СуммаВал=\"4\" />\r\n<Код Код=\"CD2\" />\r\n</Раздел5>\r\n"
        "<Раздел3.1>\r\n<Код Код=\"5201\" Сумма=\"3\" />\r\n</Раздел3.1>\r\n";
    const Conversion c = test::RunConversion(Xml("v3.0.4.5", "2021-04-01", data));
    ASSERT_EQ(c.code, "0") << c.message;
    const std::string part1 = test::SectionOf(c, "F110_1");
    // Rows follow the date's code list, not the XML: a code the report lacks is written with 0.
    EXPECT_NE(part1.find("\"1\",\"0\",\"102\",\"16\"\n"), std::string::npos);
    // A code without an account comes back with "*". Both A/3.3 elements are kept under row 20, so
    // row numbers can repeat.
    EXPECT_NE(part1.find("\"19\",\"5\",\"*\",\"3.2\"\n\"20\",\"6\",\"*\",\"3.3\"\n\"20\",\"7\",\"*\",\"3.3\"\n"),
              std::string::npos);
    EXPECT_NE(test::SectionOf(c, "F110_2").find("\"10\",\"0\",\"\",\"4.1\"\n"), std::string::npos);
    EXPECT_NE(test::SectionOf(c, "F110_3").find("\"1\",\"0\",\"5101\",\"-\"\n"), std::string::npos);
    EXPECT_NE(test::SectionOf(c, "F110_3_1").find("\"1\",\"3\",\"5201\",\"-\"\n"), std::string::npos);
    EXPECT_NE(test::SectionOf(c, "F110_4").find("\"1\",\"0\",\"0\",\"-\",\"D_0\"\n\"2\",\"10\",\"2\",\"-\",\"D_0_1\"\n"),
              std::string::npos);
    // One ПояснСообщ becomes a heading row and a text row, marked 1 and 0 like the pair the other
    // direction reads; the blanks around abc are trimmed.
    EXPECT_EQ(test::SectionOf(c, "F110_4COMM"),
              "\"D/0.1\",\"Комментарий к показателю D/0.1 (CNTRL-N)\",\"1\",\"1\",\"\"\n\"\",\"abc\",\"1\",\"0\",\"1\"\n");
    EXPECT_EQ(test::SectionOf(c, "F110_5"), "\"1\",\"\",\"4\",\"-\",\"CD1\"\n\"2\",\"\",\"\",\"-\",\"CD2\"\n");
    EXPECT_EQ(test::SectionOf(c, "F110_FTX4"), "");

    // Elements without amounts give no Раздел5; v2.0.4.5 reads neither 3.1 nor 5; a month that is no quarter's
    // first has no part 2 or 3.1.
    const std::string bare = ReplaceFirst(data, " СуммаВал=\"4\"", "");
    EXPECT_EQ(test::SectionOf(test::RunConversion(Xml("v3.1.4.5", "2021-07-01", bare)), "F110_5"), "absent");
    const Conversion v2 = test::RunConversion(Xml("v2.0.4.5", "2021-04-01", data));
    EXPECT_EQ(test::SectionOf(v2, "F110_3_1"), "absent");
    EXPECT_EQ(test::SectionOf(v2, "F110_5"), "absent");
    const Conversion may = test::RunConversion(Xml("v3.1.4.5", "2022-05-01", data));
    EXPECT_EQ(test::SectionOf(may, "F110_2"), "absent");
    EXPECT_EQ(test::SectionOf(may, "F110_3_1"), "absent");

    // The no-data section of key 110 by the code of the first НетДанных; none for key 1102.
    struct NoData {
        const char *code;
        const char *row;
    } noData[] = {{"2", "\"2\",\"Текст\",\"3\",\"1\",\"\"\n"}, {"0", "\"0\",\"\",\"1\",\"1\",\"\"\n"},
                  {"1", "\"1\",\"\",\"2\",\"1\",\"\"\n"}, {"3", ""}};
    // The third field is the code plus one: 0 gives 1, 2 gives 3. Of these codes only 2 passes the
    // explanation on, and 3 leaves the section present but empty.
    for (const NoData &n : noData) {
        // Xml with empty data produces exactly this element, so the search string depends on the
        // line breaks Xml writes.
        const std::string xml = ReplaceFirst(Xml("v3.1.4.5", "2021-07-01", ""), "<Данные110 Ид=\"1\">\r\n</Данные110>",
                                             "<НетДанных КодНепредставления=\"" + std::string(n.code) +
                                                 "\"/>\r\n<Пояснение>Текст</Пояснение>");
        const Conversion r = test::RunConversion(xml);
        EXPECT_EQ(test::SectionOf(r, "F110_FTX4"), n.row) << n.code;
        // The swapped periodicity makes this a report of key 1102. The whole text is searched for
        // FTX4, so a section under another prefix would be caught too.
        const Conversion k = test::RunConversion(ReplaceFirst(xml, "месячная", "по требованию"));
        EXPECT_EQ(test::OemToAnsi(k.result).find("FTX4"), std::string::npos) << n.code;
    }
}

// The lists that need the date as a number fail on a date that is none; the
// v2.0.4.5 lists need no date, and the report fails later.
TEST(Form0409110, ReportDatesThatAreNone) {
    // 2021-7-1 lacks the leading zeros of yyyy-mm-dd, and an empty date gives the same message
    // without a value. The code is -2222, not the -1 of a version that does not fit its date.
    const test::Outcome cases[] = {
        {Xml("v3.1.4.5", "2021-7-1", ""), "-2222", "в XML-file недопустимая дата 2021-7-1 в ОтчДата элемента Ф0409110"},
        {Xml("v0.1.4.5", "", ""), "-2222", "в XML-file недопустимая дата в ОтчДата элемента Ф0409110"},
        {Xml("v2.0.4.5", "2021-7-1", ""), "-2222", "в XML-file недопустимая дата 2021-7-1 в ОтчДата элемента Ф0409110"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml::form0409110
