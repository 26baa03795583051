/*
 * Builds small form 0409402 reports and XML documents in code, converts them, and compares the
 * sections, attributes and messages that result. The first tests go from text to XML, the next
 * from XML to text, and the last send data both ways and compare what returns. Much of the work
 * concerns correction sections, where a "111" line names its "121" partner by line number while
 * the XML joins the two through link records. Converted text comes back in the OEM code page, so
 * it passes through test::OemToAnsi before it is compared as a whole or converted again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/conv2.h"
#include "core/text.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409402 {
namespace {

using test::Between;
using test::LinesWith;
using test::SectionText;

constexpr auto Section = test::QuarnSectionWith;

// A record line of 19 values, the given ones set.
std::string Rec(std::map<int, std::string> values) {
    // Indexing the map adds an empty string for a missing key, which gives the empty fields; the
    // map is a copy, so the caller's stays as it was. {{1, "0"}, {3, "840"}} becomes "0","","840"
    // and sixteen empty values. Keys outside 1 to 19 are ignored.
    std::string line;
    for (int k = 1; k <= 19; ++k) line += (k > 1 ? ",\"" : "\"") + values[k] + "\"";
    return line;
}

// A small form 0409402 report around the given sections.
std::string Report(const std::string &sections, bool finalBreak = true) {
    std::string r = "BEGIN_REPORT KOA 01.02.2019 05.02.2019 10:00 01.01.2016 0012/0000 Банк\r\n" +
                    Section("REKW", {"\"BNK_REGN\",\"0012\""}) + sections +
                    Section("SOD_OA", {"\"0409402\",\"0409402\",\"urn:x\",\"ОЭС\",\"\",\"\",\"QUARN\",\"1.0\","
                                       "\"01.01.2016\",\"4.17\",\"01.12.2018\",\"\",\"ID\",\"R\",\"\""}) +
                    Section("KOA_PROT", {"\"1: W402001 Проверьте код страны\""}) + "END_REPORT 0";
    // Without the final break the text ends right after "END_REPORT 0", an input the converter
    // must still accept.
    return finalBreak ? r + "\r\n" : r;
}

const std::string kRecord = Rec({{1, "0"}, {2, "15.01.2019"}, {3, "840"}});

// EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
// function that returns a Conversion. After a failure the caller goes on with whatever result
// there is.
Conversion ToXml(const std::string &report) {
    Conversion r = test::RunConversion(report);
    EXPECT_EQ(r.code, "0") << r.message;
    return r;
}

// --- Text to XML ---------------------------------------------------------

TEST(Form0409402, OneLineFilialSectionGivesAnEmptySecondCount) {
    const Conversion r = ToXml(Report(Section("F402_FL", {"\"3\""}) + Section("F402", {kRecord})));
    EXPECT_EQ(LinesWith(r.result, "<КолФилКО"), "<КолФилКО КолФил=\"3\" КолФилВкл=\"\" />\n");
}

TEST(Form0409402, SentencesForSectionsWithoutRecords) {
    const std::string a1 = "Расчеты между резидентами и нерезидентами за выполнение работ, оказание услуг, ";
    const std::string a2 = "передачу информации, результатов интеллектуальной деятельности, операции неторгового ";
    // section1 and section2 say whether F402 and F402_R2 hold a record. When both are empty, one
    // joint sentence is expected, not the two single ones in a row; it shares its first two lines
    // with the sentence for an empty F402.
    struct Case {
        bool section1, section2;
        std::string explanation;  // Пояснение's lines, "" for none
    } cases[] = {
        {false, false,
         a1 + "\r\n" + a2 + "\r\nхарактера и за товары, не пересекающие границу Российской Федерации, в отчетном "
                            "периоде не проводились\r\n"},
        {false, true, a1 + "\r\n" + a2 + "\r\nхарактера в отчетном периоде не проводились\r\n"},
        {true, false,
         "Расчеты между резидентами и нерезидентами за товары, не пересекающие границу Российской \r\n"
         "Федерации, в отчетном периоде не проводились\r\n"},
        {true, true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.section1 << c.section2);
        // An empty section is still written with its BEGIN_FORM and END_FORM lines, so the
        // sentences are tested for sections without records, not for absent ones.
        const Conversion r = ToXml(Report(Section("F402", c.section1 ? std::vector{kRecord} : std::vector<std::string>{}) +
                                          Section("F402_R2", c.section2 ? std::vector{kRecord} : std::vector<std::string>{})));
        // Between keeps its markers and gives an empty string when they are not found, so the last
        // case proves that no explanation element is written.
        EXPECT_EQ(Between(r.result, "<Пояснение>\r\n", "</Пояснение>"),
                  c.explanation.empty() ? "" : "<Пояснение>\r\n" + c.explanation + "</Пояснение>");
        EXPECT_EQ(Contains(r.result, "<Раздел1>"), c.section1);
        EXPECT_EQ(Contains(r.result, "<Раздел2>"), c.section2);
    }
}

// The explanation goes behind the report in place of its "END_REPORT" line;
// the protocol stays readable.
TEST(Form0409402, ExplanationReplacesTheLastEndLine) {
    const std::string body = Section("F402", {kRecord}) + Section("FTX", {"\"Текст\""});
    struct Case {
        const char *name;
        std::string input;
        std::vector<std::string> ends;  // the "END_REPORT" lines left
    } cases[] = {
        {"final line break", Report(body), {"END_REPORT 999"}},
        {"no final line break", Report(body, false), {"END_REPORT 999"}},
        {"blank lines after the end line", Report(body) + "\r\n \t\r\n", {"END_REPORT 999"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The context is made here because the conversion changes its InputLines, and these are
        // examined after the call.
        Context ctx = test::MakeContext();
        const Conversion r = ConvertInContext(ctx, "", c.input);
        ASSERT_EQ(r.code, "0") << r.message;
        EXPECT_NE(LinesWith(r.result, "W402001"), "");
        EXPECT_EQ(LinesWith(r.result, "Отчет без ошибок"), "");
        // Equality with a single line shows that the explanation text has not also been copied
        // into the protocol.
        EXPECT_EQ(LinesWith(r.result, "Текст"), "Текст\n");
        std::vector<std::string> ends;
        for (const TextView l : ctx.InputLines)
            if (StartsWith(l, "END_REPORT")) ends.push_back(l);
        // One end line must be left, and it is the one with 999: the "END_REPORT 0" of the input
        // has to be gone, even where blank lines follow it.
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(ctx.InputLines[ctx.InputLines.Count() - 1], "END_REPORT 999");
    }
}

// A single line gives its own code; two lines give an empty one. The texts join the explanation,
// ahead of the FTX text, when the first line has code "2". With "1" in front they stay out, even
// that of the second line with "0".
TEST(Form0409402, NoDataSectionDecidesTheNoDataCodeAndTheMerge) {
    struct Case {
        std::vector<std::string> lines;
        const char *code;
        std::string explanation;
    } cases[] = {
        {{"\"2\",\"Не было\""}, "2", "Не было\r\nТекст\r\n"},
        {{"\"1\",\"Не было\""}, "1", "Текст\r\n"},
        {{"\"2\",\"Раз\"", "\"0\",\"Два\""}, "", "Раз\r\nДва\r\nТекст\r\n"},
        {{"\"1\",\"Раз\"", "\"0\",\"Два\""}, "", "Текст\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines.front());
        const Conversion r =
            ToXml(Report(Section("F402", {kRecord}) + Section("F402_FTX4", c.lines) + Section("FTX", {"\"Текст\""})));
        EXPECT_EQ(LinesWith(r.result, "<НетДанных"), std::string("<НетДанных КодНепредставления=\"") + c.code + "\" />\n");
        // The report does hold a record in F402, yet the no-data section wins and the data element
        // is dropped.
        EXPECT_FALSE(Contains(r.result, "<Данные402"));
        EXPECT_EQ(Between(r.result, "<Пояснение>", "</Пояснение>"), "<Пояснение>\r\n" + c.explanation + "</Пояснение>");
    }
}

// A correction line is a kind, a link and the 19 record values. The link counts the section's
// lines from 1, so the "111" line naming "1" is paired with the first line although that stands
// before it. Value 4 differs in each line and shows below where every record went.
TEST(Form0409402, CorrectionLinesOfEveryKind) {
    const std::string a = Rec({{1, "0"}, {2, "01.01.2019"}, {4, "1"}});
    const std::string b = Rec({{1, "0"}, {2, "01.01.2019"}, {4, "2"}});
    const Conversion r = ToXml(Report(
        Section("F402", {kRecord}) + Section("F402_R2", {kRecord}) +
        Section("F402_DOP", {
                                "\"121\",\"3\"," + b,  // the partner of line 3
                                "\"12\",\"\"," + Rec({{2, "02.01.2019"}, {4, "3"}}),
                                "\"111\",\"1\"," + a,
                                "\"121\",\"9\"," + Rec({{2, "03.01.2019"}, {4, "4"}}),  // no line points to it
                                "\"11\",\"7\"," + Rec({{2, "04.01.2019"}, {4, "5"}}),  // a link value it does not need
                                "\"13\",\"\"," + Rec({{2, "05.01.2019"}, {4, "6"}}),   // no kind of the form
                            })));
    const std::string annulling = Between(r.result, "<Раздел1Аннулирующ>", "</Раздел1Аннулирующ>");
    const std::string correcting = Between(r.result, "<Раздел1Уточняющ>", "</Раздел1Уточняющ>");
    EXPECT_EQ(LinesWith(annulling, "СуммаПл="), "СуммаПл=\"1\"\nСуммаПл=\"5\"\n");
    // Annulling and correcting records are numbered apart, each from 1 and in line order: sums 1
    // and 5 become annulling records 1 and 2, sums 2, 3 and 4 become correcting records 1 to 3.
    EXPECT_EQ(LinesWith(annulling, "НомЗаписи="), "НомЗаписи=\"1\" \nНомЗаписи=\"2\" \n");
    EXPECT_EQ(LinesWith(correcting, "СуммаПл="), "СуммаПл=\"2\"\nСуммаПл=\"3\"\nСуммаПл=\"4\"\n");
    EXPECT_EQ(LinesWith(correcting, "НомЗаписи="), "НомЗаписи=\"1\" \nНомЗаписи=\"2\" \nНомЗаписи=\"3\" \n");
    // One pair gives one link record. The "121" line with sum 4 that no line points to, and the
    // "11" line with its needless link value, get none.
    EXPECT_EQ(Between(r.result, "<Раздел1Связь>", "</Раздел1Связь>"),
              "<Раздел1Связь>\r\n<Запись НомЗаписи=\"1\"\r\nРегнКОФил=\"12\"\r\n        НомЗапР1Аннулирующ=\"1\"\r\n"
              "        НомЗапР1Уточняющ=\"1\"\r\n/>\r\n</Раздел1Связь>");
    // The line of kind "13" is dropped without an error; its date is looked for in both spellings,
    // that of the text and that of the XML.
    EXPECT_FALSE(Contains(r.result, "05.01.2019"));
    EXPECT_FALSE(Contains(r.result, "2019-01-05"));
}

// A link must reach a "121" line of its section that no other link took;
// otherwise the pair would hold a record the section does not have.
TEST(Form0409402, LinksThatReachNoCorrectingLineAreRefused) {
    // Each string is the start of a line, kind and link with the trailing comma; the lambda
    // appends a record whose value 4 is the line's number, so no two records of a report are
    // equal.
    auto report = [](std::vector<std::string> lines) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            lines[i] += Rec({{1, "0"}, {2, "01.01.2019"}, {4, std::to_string(i + 1)}});
        return Report(Section("F402", {kRecord}) + Section("F402_DOP", lines));
    };
    const test::Outcome cases[] = {
        {report({"\"121\",\"2\",", "\"111\",\"9\","}), "-1", "в Quarn-file ссылка строки 2 раздела F402_DOP не найдена"},
        {report({"\"111\",\"0\","}), "-1", "в Quarn-file ссылка строки 1 раздела F402_DOP не найдена"},
        {report({"\"111\",\"1\","}), "-1", "в Quarn-file ссылка строки 1 раздела F402_DOP не найдена"},
        {report({"\"111\",\"2\",", "\"12\",\"\","}), "-1", "в Quarn-file ссылка строки 1 раздела F402_DOP не найдена"},
        {report({"\"111\",\"2\",", "\"111\",\"3\",", "\"121\",\"2\","}), "-1",
         "в Quarn-file ссылка строки 1 раздела F402_DOP не найдена"},
        {report({"\"111\",\"3\",", "\"111\",\"3\",", "\"121\",\"1\","}), "-1",
         "в Quarn-file ссылка строки 2 раздела F402_DOP ведет к строке 3, уже связанной"},
        {Report(Section("F402_R2D", {"\"111\",\"5\"," + kRecord})), "-1",
         "в Quarn-file ссылка строки 1 раздела F402_R2D не найдена"},
        {report({"\"111\",\"two\","}), "-1", "в Quarn-file ссылка строки 1 раздела F402_DOP не найдена"},
    };
    test::ExpectOutcomes(cases);
}

TEST(Form0409402, PairTableHoldsTenThousandPairs) {
    for (int pairs : {10000, 10001}) {
        std::vector<std::string> lines;
        for (int i = 1; i <= pairs; ++i) lines.push_back("\"111\",\"" + std::to_string(pairs + i) + "\"," + kRecord);
        for (int i = 1; i <= pairs; ++i) lines.push_back("\"121\",\"" + std::to_string(i) + "\"," + kRecord);
        const Conversion r = test::RunConversion(Report(Section("F402", {kRecord}) + Section("F402_DOP", lines)));
        if (pairs == 10000) {
            EXPECT_EQ(r.code, "0") << r.message;
            EXPECT_TRUE(Contains(r.result, "НомЗапР1Уточняющ=\"10000\""));
        } else {
            // Exceeding the table gives "-2222", not the "-1" of a refused link, and the message
            // states the limit.
            EXPECT_EQ(r.code, "-2222");
            EXPECT_EQ(r.message, "PairTable: the table holds at most 10000 entries");
        }
    }
}

// Value 1 decides how the record names its bank: "-1" gives КодСтроки="2" and no РегнКОФил, while
// "00" is kept as text and gives "12/00", the number from REKW without its leading zeros.
TEST(Form0409402, RecordAttributes) {
    struct Case {
        std::map<int, std::string> values;
        std::vector<std::string> present, absent;
    } cases[] = {
        {{{1, "-1"}, {13, "7701"}, {14, "ООО"}}, {"КодСтроки=\"2\" "}, {"РегнКОФил="}},
        {{{1, "00"}, {13, "7701"}}, {"РегнКОФил=\"12/00\""}, {"КодСтроки="}},
        {{{1, "0"}, {11, "XXX"}}, {"СВИФТ=\"XXX\""}, {"ПримНазнПл="}},
    };
    for (const Case &c : cases) {
        const std::string xml = ToXml(Report(Section("F402", {Rec(c.values)}) + Section("F402_R2", {kRecord}))).result;
        // The second section also holds a record, with a РегнКОФил of its own, so the absence
        // checks must look inside the first section alone.
        const std::string record = Between(xml, "<Раздел1>", "</Раздел1>");
        for (const std::string &p : c.present) EXPECT_TRUE(Contains(record, p)) << p;
        for (const std::string &a : c.absent) EXPECT_FALSE(Contains(record, a)) << a;
    }
}

// --- XML to text -----------------------------------------------------------

std::string Xml(const std::string &data) {
    // These documents convert under the namespace "urn:any", so the tests below do not hang on a
    // version. КодОрг is the bank's own number: records with РегнКОФил "1481" come out with value
    // 1 "0", those with "1481/2" with "2".
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
           "<Ф0409402 xmlns=\"urn:any\" ОтчДата=\"2019-03-01\">\r\n<Составитель КодОрг=\"1481\"/>\r\n"
           "<Данные402 Ид=\"1\">\r\n" + data + "</Данные402>\r\n<ИнфПК ИмяПК=\"QUARN\"/>\r\n</Ф0409402>\r\n";
}

TEST(Form0409402, LinksPairTheirRecordsOneToOne) {
    auto rec = [](const char *regn, const char *n, const char *sum) {
        return std::string("<Запись РегнКОФил=\"") + regn + "\" НомЗаписи=\"" + n + "\" СуммаПл=\"" + sum + "\"/>";
    };
    // Records 1 of "1481/2" occur twice on both sides and are paired in document order, a1 with c1
    // and a2 with c2. Record 2 exists only as annulling and record 3 only as correcting, and a9
    // has no link at all.
    const std::string data =
        "<Раздел2Связь>" + rec("1481/2", "1", "") + rec("1481", "2", "") + rec("1481", "3", "") + "</Раздел2Связь>" +
        "<Раздел2Аннулирующ>" + rec("1481/2", "1", "a1") + rec("1481/2", "1", "a2") + rec("1481", "2", "a3") +
        rec("1481", "9", "a9") + "</Раздел2Аннулирующ>" + "<Раздел2Уточняющ>" + rec("1481/2", "1", "c1") +
        rec("1481", "3", "c3") + rec("1481/2", "1", "c2") + "</Раздел2Уточняющ>\r\n";
    const Conversion r = test::RunConversion(Xml(data));
    ASSERT_EQ(r.code, "0") << r.message;
    auto line = [](const char *kind, const char *link, const char *filial, const char *sum) {
        return std::string("\"") + kind + "\",\"" + link + "\"," + Rec({{1, filial}, {4, sum}}) + "\r\n";
    };
    // Two pairs for the first link; the other links find one side only.
    EXPECT_EQ(SectionText(r, "F402_R2D"), "BEGIN_FORM F402_R2D FULL\r\n" + line("121", "2", "2", "c1") +
                                                  line("111", "1", "2", "a1") + line("121", "4", "2", "c2") +
                                                  line("111", "3", "2", "a2") + line("11", "", "0", "a3") +
                                                  line("11", "", "0", "a9") + line("12", "", "0", "c3") +
                                                  "END_FORM F402_R2D 0");
    // The document corrects the second section alone, so the correction section of the first one
    // must not be written.
    EXPECT_EQ(SectionText(r, "F402_DOP"), "");
}

// A link names its records by number under its own РегнКОФил; where that
// holds no record of the number, the one record carrying it anywhere.
TEST(Form0409402, LinksFindTheRecordsTheyName) {
    auto rec = [](const char *regn, const char *n, const char *sum) {
        return std::string("<Запись РегнКОФил=\"") + regn + "\" НомЗаписи=\"" + n + "\" СуммаПл=\"" + sum + "\"/>";
    };
    // own is the link's number; it serves as the correcting number when that attribute is empty,
    // as in the fourth link, which joins a4 with c8.
    auto link = [](const char *regn, const char *own, const char *a, const char *c) {
        return std::string("<Запись НомЗаписи=\"") + own + "\" РегнКОФил=\"" + regn + "\" НомЗапР1Аннулирующ=\"" + a +
               "\" НомЗапР1Уточняющ=\"" + c + "\"/>";
    };
    const std::string data =
        "<Раздел1Аннулирующ>" + rec("1481", "1", "a1") + rec("1481/2", "2", "a2") + rec("1481", "3", "a3") +
        rec("1481/2", "3", "a3f") + rec("1481", "4", "a4") + "</Раздел1Аннулирующ><Раздел1Уточняющ>" +
        rec("1481/2", "1", "c1") + rec("1481", "2", "c2") + rec("1481", "3", "c3") + rec("1481/2", "3", "c3f") +
        rec("1481", "8", "c8") + "</Раздел1Уточняющ><Раздел1Связь>" +
        link("1481", "5", "1", "1") +   // correcting 1 only under 1481/2: the one record of the number
        link("1481", "6", "2", "2") +   // annulling 2 likewise
        link("1481/9", "7", "3", "3") + // 3 under no 1481/9 and twice elsewhere: nothing taken
        link("1481", "8", "4", "") +    // no correcting number: its own
        "</Раздел1Связь>\r\n";
    const Conversion r = test::RunConversion(Xml(data));
    ASSERT_EQ(r.code, "0") << r.message;
    auto line = [](const char *kind, const char *link, const char *filial, const char *sum) {
        return std::string("\"") + kind + "\",\"" + link + "\"," + Rec({{1, filial}, {4, sum}}) + "\r\n";
    };
    // Value 1 comes from each record and not from the link or the partner: c1 keeps "2" beside a1
    // with "0". The third link takes nothing, so the four records numbered 3 appear at the end as
    // lone lines.
    EXPECT_EQ(SectionText(r, "F402_DOP"),
              "BEGIN_FORM F402_DOP FULL\r\n" + line("121", "2", "2", "c1") + line("111", "1", "0", "a1") +
                  line("121", "4", "0", "c2") + line("111", "3", "2", "a2") + line("121", "6", "0", "c8") +
                  line("111", "5", "0", "a4") + line("11", "", "0", "a3") + line("11", "", "2", "a3f") +
                  line("12", "", "0", "c3") + line("12", "", "2", "c3f") + "END_FORM F402_DOP 0");
}

TEST(Form0409402, RecordsWithoutAnyLinkWorkStillGiveTheirSections) {
    const Conversion r = test::RunConversion(Xml(""));
    ASSERT_EQ(r.code, "0") << r.message;
    const std::string text = test::OemToAnsi(r.result);
    // The main sections are written even when empty, F402_R2 ahead of F402, while the two
    // correction sections are left out altogether.
    EXPECT_TRUE(Contains(text, "BEGIN_FORM F402_R2 FULL\r\nEND_FORM F402_R2 0\r\nBEGIN_FORM F402 FULL\r\nEND_FORM F402 0\r\n"
                               "BEGIN_FORM F402_FTX4 FULL\r\nEND_FORM F402_FTX4 0\r\n"));
    EXPECT_FALSE(Contains(text, "F402_R2D"));
    EXPECT_FALSE(Contains(text, "F402_DOP"));
}

// --- Both directions -------------------------------------------------------

// The corrections of a section as linked pairs and lone records, each
// record by its values, in no order. A "121" line that no "111" line
// reaches is a lone correcting record, as the text direction writes it.
struct Corrections {
    std::vector<std::pair<std::string, std::string>> pairs;  // annulling, correcting
    std::vector<std::string> annulling, correcting;
    // The default comparison goes through the vectors in order, so two equal sets match only after
    // ReadCorrections has sorted them.
    bool operator==(const Corrections &) const = default;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside the
// type; failed comparisons then show the records instead of raw bytes.
void PrintTo(const Corrections &c, std::ostream *os) {
    for (const auto &[a, k] : c.pairs) *os << "\n  pair " << a << " | " << k;
    for (const std::string &a : c.annulling) *os << "\n  annulling " << a;
    for (const std::string &k : c.correcting) *os << "\n  correcting " << k;
}

// A correction line's record: values 3 to 21, the note (values 18 to 20)
// left out, since it travels as one attribute and is split back by rule.
std::string RecordOf(const std::string &line) {
    // Values 1 and 2 of the line are the kind and the link. Leaving them out lets a record compare
    // equal after its line has moved and its link has been renumbered.
    std::string record;
    for (int k = 3; k <= 21; ++k)
        if (k < 18 || k > 20) record += "\"" + QuotedValue(line, k) + "\",";
    return record;
}

std::vector<std::string> SectionLines(const std::string &text, const std::string &section) {
    std::vector<std::string> lines;
    // The spaces after the section name keep "F402" from matching "F402_R2" or "F402_DOP". A
    // missing section gives an empty body and no lines, the same as an empty one.
    const std::string body = Between(text, "BEGIN_FORM " + section + " FULL\r\n", "END_FORM " + section + " ");
    for (std::size_t at = body.find("\r\n"); at != std::string::npos;) {
        const std::size_t next = body.find("\r\n", at + 2);
        // What follows the last break is the END_FORM marker; stopping here keeps it out of the
        // lines, just as starting at the first break leaves out the BEGIN_FORM line.
        if (next == std::string::npos) break;
        const std::string line = body.substr(at + 2, next - at - 2);
        if (!TrimView(line).empty()) lines.push_back(line);  // a line of blanks is no line
        at = next;
    }
    return lines;
}

Corrections ReadCorrections(const std::string &text, const std::string &section) {
    const std::vector<std::string> lines = SectionLines(text, section);
    // Links are followed first and lone records gathered afterwards, because a "121" line can
    // stand before the "111" line that names it, and its state is known only when all links have
    // been read.
    std::vector<bool> reached(lines.size(), false);
    Corrections c;
    for (const std::string &l : lines) {
        if (ExtractField(l, '"', 2) != "111") continue;
        // Splitting at quotes puts the kind in field 2 and the link in field 4, with the comma
        // between them as field 3. A link of "0" wraps to a huge index, and at() throws for that
        // as for any number past the end, so a broken link cannot pass as a pair.
        const std::size_t at = std::stoul(ExtractField(l, '"', 4)) - 1;
        reached.at(at) = true;
        c.pairs.emplace_back(RecordOf(l), RecordOf(lines.at(at)));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string kind = ExtractField(lines[i], '"', 2);
        if (kind == "11") c.annulling.push_back(RecordOf(lines[i]));
        if (kind == "12" || (kind == "121" && !reached[i])) c.correcting.push_back(RecordOf(lines[i]));
    }
    std::sort(c.pairs.begin(), c.pairs.end());
    std::sort(c.annulling.begin(), c.annulling.end());
    std::sort(c.correcting.begin(), c.correcting.end());
    return c;
}

// Two texts of the form hold the same records, pairs and lone corrections.
void ExpectSameRecordsAndLinks(const std::string &before, const std::string &after) {
    // Ordinary records are compared as whole lines in their order, notes included; corrections are
    // compared by content, since a conversion may reorder them.
    for (const char *section : {"F402_FL", "F402", "F402_R2"})
        EXPECT_EQ(SectionLines(after, section), SectionLines(before, section)) << section;
    for (const char *section : {"F402_DOP", "F402_R2D"})
        EXPECT_EQ(ReadCorrections(after, section), ReadCorrections(before, section)) << section;
}

// Every case of the form's corpus that converts goes round: a text report
// through XML back to text, an XML report through text and XML back to text,
// and every record and every link that pairs two records comes back. (The
// text of an XML report stands for it: its records and pairs are what the
// XML holds, as its stored result shows.)
TEST(Form0409402, EveryCorpusCaseKeepsItsRecordsAndLinksBothWays) {
    int ran = 0;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        if (!c.name.starts_with("0409402/")) continue;
        SCOPED_TRACE(c.name);
        const Conversion first = test::RunConversion(c.input);
        // Corpus cases that are meant to be refused have nothing to compare; ran counts the
        // others, and the check after the loop fails if fewer than six were really compared.
        if (first.code != "0") continue;
        std::string text = c.input, xml = first.result;
        // For an XML case the text just produced becomes the reference and is converted to XML
        // anew, so both kinds of input end with the same step from XML to text.
        if (c.xml) {
            text = test::OemToAnsi(first.result);
            xml = ToXml(text).result;
        }
        const Conversion back = test::RunConversion(xml);
        ASSERT_EQ(back.code, "0") << back.message;
        ExpectSameRecordsAndLinks(text, test::OemToAnsi(back.result));
        ++ran;
    }
    EXPECT_GE(ran, 6);
}

TEST(Form0409402, TextToXmlToTextToXmlGivesTheSameData) {
    const Conversion xml = ToXml(test::LoadCase("0409402/report.txt").input);
    const Conversion again = ToXml(test::OemToAnsi(test::RunConversion(xml.result).result));
    // The comparison is limited to the data element, so differences elsewhere in the two documents
    // do not matter.
    EXPECT_EQ(Between(again.result, "<Данные402", "</Данные402>"), Between(xml.result, "<Данные402", "</Данные402>"));
}

TEST(Form0409402, NoDataCodeSurvivesBothDirections) {
    for (const char *code : {"0", "1", "2"}) {
        SCOPED_TRACE(code);
        // The report has no record section at all, just the no-data line, whose code must reach
        // the XML, pass through the text and return in the same element.
        const Conversion xml =
            ToXml(Report(Section("F402_FTX4", {std::string("\"") + code + "\",\"Операций не было\""})));
        const std::string element = std::string("<НетДанных КодНепредставления=\"") + code + "\" />\n";
        EXPECT_EQ(LinesWith(xml.result, "<НетДанных"), element);
        const Conversion text = test::RunConversion(xml.result);
        ASSERT_EQ(text.code, "0") << text.message;
        EXPECT_EQ(LinesWith(ToXml(test::OemToAnsi(text.result)).result, "<НетДанных"), element);
    }
}

}  // namespace
}  // namespace quarnxml::form0409402
