/*
 * Checks the conversion of loan report 0409117 both ways for each of its six keys. Text and Xml
 * wrap a few loan rows or elements into a whole report of a key, test::RunConversion converts it,
 * and the cases compare the complete data element or loan section, or the exact refusal. The
 * constants at the top tie a key to its form code, its section names and its report kind, and both
 * builders depend on them. The tests go from the column layout through version limits and the rows
 * and records of each direction to reports without data.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/dispatch_table.h"
#include "forms/0409117/layout.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409117 {
namespace {
using test::SectionOf;

// What sets one key apart in a text report: the form code in its header, the section with the loan
// rows and the section that explains missing data.
struct Key {
    std::int32_t key;
    const char *code, *section, *ftx4;
};
// The order matters: Xml uses the position of a key in this table as the index into kRootOf, so a
// key added or moved here needs the same change there.
constexpr Key kKeys[] = {
    {117, "KSI", "F117A", "F117_FTX4"},      {1171, "KXK", "F117D", "F117D_FTX4"},
    {1172, "KKR", "F117BG", "F117BG_FTX4"},  {1173, "KNJ", "F117AA", "F117AA_FTX4"},
    {1174, "KOJ", "F117B", "F117B_FTX4"},    {1175, "KBK", "F117C", "F117C_FTX4"},
};
const Key &KeyOf(std::int32_t key) {
    for (const Key &k : kKeys)
        if (k.key == key) return k;
    // An unknown key falls back to the entry of key 117, so a mistyped key in a case shows as the
    // wrong form code or section and not as an error of its own.
    return kKeys[0];
}

// Report kinds in the order of kKeys. Key 1174 stands at index 4 there and so gets "нерегулярный
// отчет о совершенных сделках". To the converter this text is what tells the keys' XML reports
// apart, as they share the root element and the namespace.
const char *const kRootOf[] = {"регулярный отчет", "нерегулярный отчет по запросу",
                               "регулярный отчет по банковской группе",
                               "нерегулярный отчет о сделках, планируемых к совершению",
                               "нерегулярный отчет о совершенных сделках",
                               "нерегулярный отчет по юр.лицам-некредитным организациям и физ.лицам"};

std::string Ns(std::string_view version) { return "urn:cbr-ru:rep0409117:" + std::string(version); }

// A text report of the key with these rows in its loan section (and any
// further sections).
std::string Text(std::int32_t key, std::string_view date, std::string_view version, std::string_view rows,
                 std::string_view more = {}, std::string_view noData = {}) {
    const Key &k = KeyOf(key);
    // `rows` must bring its own line ends, as Row does; without the last one END_FORM would run
    // into the final row. The count after END_FORM stays 0 however many rows there are.
    const std::string section =
        std::string("BEGIN_FORM ") + k.section + " FULL\n" + std::string(rows) + "END_FORM " + k.section + " 0\n";
    return test::QuarnReport(k.code, "0409117", Ns(version), section + std::string(more), date, noData);
}

// An XML report of the key holding `body` in its data element, or in its
// place; `ns` as the root's xmlns, none when empty.
std::string Xml(std::int32_t key, std::string_view isoDate, std::string_view ns, std::string_view body,
                bool data = true) {
    // The key must be one of kKeys, for the search has no other end. The index is kept because it
    // also selects the report kind.
    std::size_t i = 0;
    while (kKeys[i].key != key) ++i;
    // Only keys 117 and 1172 are quarterly reports; the other four are irregular ones, as their
    // kinds in kRootOf say, except that 1175 names its subjects as well.
    const std::string period = key == 117 || key == 1172 ? "квартальная" : "нерегулярная";
    std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф0409117" +
                      (ns.empty() ? std::string() : " xmlns=\"" + std::string(ns) + "\"") + " ОтчДата=\"" +
                      std::string(isoDate) + "\" ВидОтчета=\"" + kRootOf[i] + "\" Периодичность=\"" + period +
                      "\">\r\n<Составитель ВидОрг=\"КО\" КодОрг=\"12\"/>\r\n";
    // With `data` false the body takes the place of the data element, which is how a report
    // without data holds НетДанных and Пояснение directly under the root.
    xml += data ? "<Данные117 Ид=\"1\">\r\n" + std::string(body) + "</Данные117>\r\n" : std::string(body);
    return xml + "<ИнфПК ИмяПК=\"Q\"/>\r\n</Ф0409117>\r\n";
}

// A loan row of `count` values with these values in place.
std::string Row(int count, std::initializer_list<std::pair<int, std::string_view>> values) {
    // Positions count from 1 and must lie within `count`; values not named stay empty. Row(3, {{2,
    // "x"}}) gives "","x","" and a line end.
    std::vector<std::string> v(static_cast<std::size_t>(count));
    for (const auto &[k, text] : values) v[static_cast<std::size_t>(k - 1)] = text;
    std::string line;
    // Testing `line` for emptiness is enough to place the commas, since even an empty first value
    // leaves its two quotes in it.
    for (const std::string &s : v) line += (line.empty() ? "\"" : ",\"") + s + "\"";
    return line + "\n";
}

std::string DataOf(const Conversion &r) { return test::DataLines(r.result, "<Данные117", "</Данные117>"); }

// --- The layout -------------------------------------------------------------------

// Every column set numbers its columns 1 to its total without a gap, in the
// order of the table, and every element names columns the table has.
TEST(Form0409117Layout, EachColumnSetHoldsItsColumnsInOrder) {
    // The number of columns depends on the type, the set in force on the report date and the
    // prolongation flag. For type C the flag adds five columns from OldFeb2017 on, 35 to 40 up to
    // 46 to 51, but none to Old. The rows in the tests below are longer than these counts, because
    // a text row ends with further values that are no columns.
    struct Case {
        ColumnType type;
        ColumnSet set;
        bool prolongation;
        int columns;
    } cases[] = {
        {ColumnType::A, ColumnSet::Old, false, 37},        {ColumnType::A, ColumnSet::OldFeb2017, false, 45},
        {ColumnType::A, ColumnSet::OldJul2017, false, 46}, {ColumnType::A, ColumnSet::New, false, 47},
        {ColumnType::A, ColumnSet::NewOct2022, false, 48}, {ColumnType::C, ColumnSet::Old, false, 35},
        {ColumnType::C, ColumnSet::OldFeb2017, false, 35}, {ColumnType::C, ColumnSet::OldJul2017, false, 44},
        {ColumnType::C, ColumnSet::New, false, 45},        {ColumnType::C, ColumnSet::NewOct2022, false, 46},
        {ColumnType::C, ColumnSet::Old, true, 35},         {ColumnType::C, ColumnSet::OldFeb2017, true, 40},
        {ColumnType::C, ColumnSet::OldJul2017, true, 49},  {ColumnType::C, ColumnSet::New, true, 50},
        {ColumnType::C, ColumnSet::NewOct2022, true, 51},
    };
    for (const Case &c : cases) {
        const RowLayout layout(c.type, c.set, c.prolongation);
        SCOPED_TRACE(testing::Message() << (c.type == ColumnType::A ? "A " : "C ") << static_cast<int>(c.set)
                                        << (c.prolongation ? " with prolongation" : ""));
        // Stops here on a wrong count, because the loop below indexes the columns up to it.
        ASSERT_EQ(layout.Count(), c.columns);
        // Looking a column up by the name found at position k must lead back to k. A name held
        // twice in one set fails at one of its places, and so does a gap.
        for (int k = 1; k <= layout.Count(); ++k)
            EXPECT_EQ(layout.ColumnOf(layout.Columns()[static_cast<std::size_t>(k - 1)]->name), k);
    }
    // Names are the only link between elements and columns, so the table must not hold one twice,
    // and an attribute with a misspelt name would have no column to take its value from.
    std::set<std::string_view> names;
    for (const LoanColumn &c : LoanColumns()) EXPECT_TRUE(names.insert(c.name).second) << c.name;
    for (const LoanElement &e : LoanElements())
        for (const ElementAttribute &a : e.attributes) EXPECT_TRUE(names.contains(a.name)) << a.name;
    // The dates and the one text that looks like a date.
    std::set<std::string_view> dates;
    for (const LoanColumn &c : LoanColumns())
        if (c.date) dates.insert(c.name);
    // The listed columns are those whose values change between day.month.year and year-month-day.
    // ДатаПогашСтр is left out on purpose: it is text and passes unchanged. СрокПогаш is a date in
    // spite of its name.
    EXPECT_EQ(dates, (std::set<std::string_view>{"ДатаВыдСсуды", "ДатаПогашД", "ДатаМин", "ДатаИзм", "СрокПогаш",
                                                 "ДатаПринРеш", "ОтчДатаПролонгСделки"}));
}

// --- Versions and dates --------------------------------------------------------------

// Each key admits its versions from their floors in each direction and
// refuses the others with its direction's messages.
TEST(Form0409117, EveryKeyAdmitsItsVersionsFromTheirFloorsBothWays) {
    // The XML direction quotes the versions it admits, and there are two wordings: the longer one
    // belongs to keys 117, 1171 and 1172, the shorter to the other three.
    const char *const m1 = "версии МетаДанных<>urn:cbr-ru:rep0409117:v0.1.4.5 или <> v1.0.4.5";
    const char *const m2 = "версии МетаДанных<>urn:cbr-ru:rep0409117:v0.1.4.5";
    // Each version comes with the first day it is admitted and the day before, so a limit that is
    // off by one day fails in one of the two conversions.
    struct Version {
        const char *name, *floor, *dayBefore;
    } versions[] = {
        {"v0.1.4.5", "01.01.2016", "31.12.2015"}, {"v1.0.4.5", "01.01.2016", "31.12.2015"},
        {"v2.1.4.5", "01.01.2016", "31.12.2015"}, {"v3.0.4.5", "02.04.2021", "01.04.2021"},
        {"v4.0.4.5", "02.10.2022", "01.10.2022"},
    };
    // Per key: the versions to XML and to text, in the order above.
    const std::map<std::int32_t, std::pair<std::string, std::string>> admits = {
        {117, {"11100", "11100"}},  {1171, {"11100", "11000"}}, {1172, {"11111", "11000"}},
        {1173, {"10111", "10000"}}, {1174, {"10111", "10000"}}, {1175, {"10111", "10000"}},
    };
    for (const Key &k : kKeys) {
        const auto &[toXml, toText] = admits.at(k.key);
        for (std::size_t v = 0; v < std::size(versions); ++v) {
            const Version &ver = versions[v];
            SCOPED_TRACE(testing::Message() << k.key << " " << ver.name);
            // The loan section is left empty. A report without rows converts with code 0, so the
            // outcome depends on version and date only.
            const Conversion on = test::RunConversion(Text(k.key, ver.floor, ver.name, ""));
            const Conversion before = test::RunConversion(Text(k.key, ver.dayBefore, ver.name, ""));
            if (toXml[v] == '1') {
                EXPECT_EQ(on.code, "0") << on.message;
                EXPECT_EQ(before.message, "в Quarn-file несовпадение версии МетаДанных и даты отчетности");
            } else {
                // A version the key does not admit is refused as missing even on a date that would
                // suit it; the date is compared only for a version that was recognised.
                EXPECT_EQ(on.message, "в Quarn-file отсутствует версия МетаДанных");
            }
            // To text only v0.1.4.5 has a floor.
            const Conversion xmlOn = test::RunConversion(Xml(k.key, "2016-01-01", Ns(ver.name), ""));
            // The XML is dated just before the floor of v0.1.4.5. The other admitted versions have
            // no floor in this direction, so they must convert on that day too, with an empty
            // message.
            const Conversion xmlBefore = test::RunConversion(Xml(k.key, "2015-12-31", Ns(ver.name), ""));
            if (toText[v] == '1') {
                EXPECT_EQ(xmlOn.code, "0") << xmlOn.message;
                EXPECT_EQ(xmlBefore.message,
                          v == 0 ? "в XML-file несовпадение версии МетаДанных и даты отчетности" : "");
            } else {
                EXPECT_EQ(xmlOn.message, k.key == 117 || k.key == 1171 || k.key == 1172 ? m1 : m2);
                EXPECT_EQ(xmlOn.code, "-1");
            }
        }
        SCOPED_TRACE(k.key);
        // The first word of xmlns passes the first check; the whole value is
        // checked once the report is assembled.
        const Conversion noXmlns = test::RunConversion(Xml(k.key, "2016-01-01", "", ""));
        // A missing xmlns is refused in the same words as an unknown version. The comparison with
        // 1173 selects the longer wording for 117, 1171 and 1172.
        EXPECT_EQ(noXmlns.message, k.key < 1173 ? m1 : m2);
        // The second word makes the namespace differ from the admitted one only when it is read in
        // full. The report therefore gets past the first check and fails at the later one, with
        // another message, and the assembled text must not be handed out.
        const Conversion word = test::RunConversion(Xml(k.key, "2016-01-01", Ns("v0.1.4.5") + " more", ""));
        EXPECT_EQ(word.code, "-1");
        EXPECT_EQ(word.message, "в XML-file отсутствует версия МетаДанных");
        EXPECT_EQ(word.result, "");
    }
}

// --- Text to XML ---------------------------------------------------------------------

// The rows' edges, each on a small section: the whole data element.
TEST(Form0409117ToXml, RowsBecomeTheirElements) {
    // Each case gives rows and the full data element they become. Borrowers and tranches are
    // sorted by loan number as text, so "10" comes before "2" and "01" before "1", while related
    // borrowers stay in row order. References may point forward: a collateral can precede the row
    // of its tranche, and a tranche also gathers currencies from "_" rows of its loan that stand
    // above it. That is why no element can be written before all rows of the loan section are
    // read.
    struct Case {
        const char *what;
        std::int32_t key;
        const char *date;
        std::string rows;
        std::string data;  // between <Данные117 Ид="1"> and </Данные117>
    } cases[] = {
        {"loans 2 and 10: loan 10 first by loan, the related borrowers in row order", 117, "31.01.2017",
         Row(40, {{1, "2"}, {3, "Два"}, {4, "КЛ"}, {10, "1"}, {11, "5"}}) +
             Row(40, {{1, "2"}, {2, "1"}, {4, "ТР"}, {15, "20"}}) +
             Row(40, {{1, "10"}, {3, "Десять"}, {4, "ЗМ"}, {10, "2"}, {11, "6"}}) +
             Row(40, {{1, "10"}, {2, "1"}, {4, "ТР"}, {15, "100"}}),
         "<ЗаемСсуда>\n<Заемщик НомПоПор=\"10\" ПризКредЛин=\"0\" НаимЗаем=\"Десять\" />\n"
         "<Заемщик НомПоПор=\"2\" ПризКредЛин=\"1\" НаимЗаем=\"Два\" />\n</ЗаемСсуда>\n"
         "<Транш>\n<Транш НомПоПор=\"10\" НомПоПорТранш=\"1\" БалСтоимСсуды=\"100\" />\n"
         "<Транш НомПоПор=\"2\" НомПоПорТранш=\"1\" БалСтоимСсуды=\"20\" />\n</Транш>\n"
         "<СвязЗаем>\n<СвязЗаем НомПоПор=\"2\" НомерСвязи=\"1\" НомСвязЗаем=\"5\" />\n"
         "<СвязЗаем НомПоПор=\"10\" НомерСвязи=\"2\" НомСвязЗаем=\"6\" />\n</СвязЗаем>\n"},
        {"a row without a loan number belongs to the last numbered one", 117, "31.01.2017",
         Row(40, {{1, "3"}, {3, "Третий"}, {4, "КЛ"}}) + Row(40, {{1, "0"}, {4, "-"}, {10, "1"}, {11, "2"}}),
         "<ЗаемСсуда>\n<Заемщик НомПоПор=\"3\" ПризКредЛин=\"1\" НаимЗаем=\"Третий\" />\n</ЗаемСсуда>\n"
         "<СвязЗаем>\n<СвязЗаем НомПоПор=\"3\" НомерСвязи=\"1\" НомСвязЗаем=\"2\" />\n</СвязЗаем>\n"},
        {"a \"_\" row takes values 1 to 3 of the row before it; a first one keeps its own", 117, "31.01.2017",
         Row(40, {{1, "7"}, {2, "2"}, {4, "_"}, {30, "1"}}) + Row(40, {{1, "8"}, {2, "3"}, {4, "ТР"}}) +
             Row(40, {{4, "_"}, {30, "2"}}) + Row(40, {{1, "7"}, {2, "2"}, {4, "ТР"}}),
         "<Транш>\n<Транш НомПоПор=\"7\" НомПоПорТранш=\"2\" />\n<Транш НомПоПор=\"8\" НомПоПорТранш=\"3\" />\n"
         "</Транш>\n"
         "<Обеспечение>\n<Обесп НомПоПор=\"7\" НомПоПорТранш=\"2\" НомОбесп=\"1\" />\n"
         "<Обесп НомПоПор=\"8\" НомПоПорТранш=\"3\" НомОбесп=\"2\" />\n</Обеспечение>\n"},
        {"loan numbers apart only in their writing keep their borrowers", 117, "31.01.2017",
         Row(40, {{1, "2"}, {3, "А"}}) + Row(40, {{1, "01"}, {3, "Малая"}}) + Row(40, {{1, "1"}, {3, "Большая"}}),
         "<ЗаемСсуда>\n<Заемщик НомПоПор=\"01\" НаимЗаем=\"Малая\" />\n<Заемщик НомПоПор=\"1\" НаимЗаем=\"Большая\" />\n"
         "<Заемщик НомПоПор=\"2\" НаимЗаем=\"А\" />\n</ЗаемСсуда>\n"},
        {"currencies: the borrower's with its loan's \"-\" rows, a tranche's with all \"_\" rows", 117, "31.01.2017",
         Row(40, {{1, "1"}, {3, "Один"}, {4, "КЛ"}, {16, "810"}}) + Row(40, {{4, "-"}, {16, "840"}}) +
             Row(40, {{4, "-"}}) + Row(40, {{1, "1"}, {2, "1"}, {4, "ТР"}, {16, "978"}}) +
             Row(40, {{4, "_"}, {16, "643"}}) + Row(40, {{1, "1"}, {2, "2"}, {4, "ТР"}}) +
             Row(40, {{4, "_"}, {16, "156"}}) + Row(40, {{4, "_"}}) +
             Row(40, {{1, "2"}, {3, "Два"}, {4, "КЛ"}}) + Row(40, {{4, "-"}, {16, "978"}}),
         "<ЗаемСсуда>\n<Заемщик НомПоПор=\"1\" ПризКредЛин=\"1\" НаимЗаем=\"Один\" КодВал=\"810,840\" />\n"
         "<Заемщик НомПоПор=\"2\" ПризКредЛин=\"1\" НаимЗаем=\"Два\" КодВал=\"978\" />\n</ЗаемСсуда>\n"
         "<Транш>\n<Транш НомПоПор=\"1\" НомПоПорТранш=\"1\" КодВал=\"978,643,156\" />\n"
         "<Транш НомПоПор=\"1\" НомПоПорТранш=\"2\" КодВал=\"643,156\" />\n</Транш>\n"},
        {"a value ending in a comma loses it in Заемщик and Обременение only; \"&\" arrives escaped once", 117,
         "01.07.2017",
         Row(49, {{1, "1"}, {3, "А & Б,"}, {4, "КЛ"}, {10, "1,"}, {11, "2"}, {16, "810,"}, {40, "Банк,"}}) +
             Row(49, {{1, "1"}, {2, "1"}, {4, "ТР"}, {15, "5,"}}),
         "<ЗаемСсуда>\n<Заемщик НомПоПор=\"1\" ПризКредЛин=\"1\" НаимЗаем=\"А &amp; Б\" КодВал=\"810\" />\n"
         "</ЗаемСсуда>\n<Обременение>\n<Обременение НомПоПор=\"1\">\n"
         "<НомерПоПорядкуОбременения НаимОбремЛица=\"Банк\" ></НомерПоПорядкуОбременения>\n</Обременение>\n"
         "</Обременение>\n<Транш>\n<Транш НомПоПор=\"1\" НомПоПорТранш=\"1\" БалСтоимСсуды=\"5,\" />\n</Транш>\n"
         "<СвязЗаем>\n<СвязЗаем НомПоПор=\"1\" НомерСвязи=\"1,\" НомСвязЗаем=\"2\" />\n</СвязЗаем>\n"},
        {"an empty НомПоПорОбрем is \"1\" for КодОбрем \"0\" only", 117, "01.07.2017",
         Row(49, {{1, "1"}, {3, "Один"}, {39, "0"}}) + Row(49, {{1, "2"}, {39, "2"}}),
         "<ЗаемСсуда>\n<Заемщик НомПоПор=\"1\" НаимЗаем=\"Один\" />\n</ЗаемСсуда>\n<Обременение>\n"
         "<Обременение НомПоПор=\"1\">\n<НомерПоПорядкуОбременения НомПоПорОбрем=\"1\" КодОбрем=\"0\" >"
         "</НомерПоПорядкуОбременения>\n</Обременение>\n<Обременение НомПоПор=\"2\">\n"
         "<НомерПоПорядкуОбременения КодОбрем=\"2\" ></НомерПоПорядкуОбременения>\n</Обременение>\n"
         "</Обременение>\n"},
        {"an empty tranche number: a restructuring's \"0\", a collateral's \"1\" on a \"_\" row, else \"0\"",
         117, "31.01.2017",
         Row(40, {{1, "1"}, {26, "1"}, {30, "1"}}) + Row(40, {{4, "_"}, {30, "2"}}) + Row(40, {{2, "1"}, {4, "ТР"}}),
         "<Транш>\n<Транш НомПоПор=\"1\" НомПоПорТранш=\"1\" />\n</Транш>\n<Реструктуризация>\n<Реструктур НомПоПор=\"1\" НомПоПорТранш=\"0\" НомРеструк=\"1\" />\n"
         "</Реструктуризация>\n<Обеспечение>\n<Обесп НомПоПор=\"1\" НомПоПорТранш=\"0\" НомОбесп=\"1\" />\n"
         "<Обесп НомПоПор=\"1\" НомПоПорТранш=\"1\" НомОбесп=\"2\" />\n</Обеспечение>\n"},
        {"type C: no ПризРЕПО or ПроцСтавкаПроср, so the currency is column 15 and the dates 17 on", 1173,
         "31.01.2017",
         Row(38, {{1, "1"}, {3, "Один"}, {4, "КЛ"}, {15, "810"}, {17, "01.02.2017"}, {19, "31.12.2020"},
                  {20, "31.12.2020"}}) +
             Row(38, {{4, "-"}, {15, "840"}}),
         "<ЗаемСсуда>\n<Заемщик НомПоПор=\"1\" ПризКредЛин=\"1\" НаимЗаем=\"Один\" КодВал=\"810,840\" "
         "ДатаВыдСсуды=\"2017-02-01\" ДатаПогашСтр=\"31.12.2020\" ДатаМин=\"2020-12-31\" />\n</ЗаемСсуда>\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Row widths follow the key and the date: 40 values for key 117 on 31.01.2017, 49 on
        // 01.07.2017, and 38 for key 1173. A case moved to another date may need other positions
        // as well.
        const Conversion r = test::RunConversion(Text(c.key, c.date, "v0.1.4.5", c.rows));
        // A refused report is reported with its message here, before the comparison of its data.
        ASSERT_EQ(r.code, "0") << r.message;
        // The whole element is compared, so a surplus attribute or container fails as well as a
        // missing one.
        EXPECT_EQ(DataOf(r), "<Данные117 Ид=\"1\">\n" + c.data + "</Данные117>\n");
    }
}


// --- XML to text ---------------------------------------------------------------------

// The layers of a loan and the rows they become, on small reports: the
// loan section's rows.
TEST(Form0409117ToText, LayersBecomeRows) {
    // A loan is split into layers, and each layer becomes a head row and as many further rows as
    // its values need. Three values at the end of a row describe this: the kind of layer (1
    // ordinary loan, 2 credit line, 3 tranche), "1" for a head row or "0" for a further one, and
    // the number of the further row. Two borrowers of loan 1 thus end in "2","1","" and
    // "2","0","1". Loans come in numeric order here, 3 before 12, unlike the text order of the
    // XML.
    struct Case {
        const char *what;
        std::int32_t key;
        const char *date;
        std::string body;
        std::string rows;
    } cases[] = {
        {"two borrowers of a loan: its head row and a further row of the loan level", 117, "2016-03-01",
         "<ЗаемСсуда><Заемщик НомПоПор=\"1\" ПризКредЛин=\"1\" НаимЗаем=\"А\"/>"
         "<Заемщик НомПоПор=\"1\" ПризКредЛин=\"1\" НаимЗаем=\"Б\"/></ЗаемСсуда>",
         Row(40, {{1, "1"}, {3, "А"}, {4, "КЛ"}, {38, "2"}, {39, "1"}}) +
             Row(40, {{3, "Б"}, {4, "-"}, {38, "2"}, {39, "0"}, {40, "1"}})},
        {"loans in ascending number; a loan of tranche elements only starts with a tranche head", 117,
         "2016-03-01",
         "<Транш><Транш НомПоПор=\"12\" НомПоПорТранш=\"2\" БалСтоимСсуды=\"5\"/></Транш>"
         "<ЗаемСсуда><Заемщик НомПоПор=\"3\" ПризКредЛин=\"0\" НаимЗаем=\"В\"/></ЗаемСсуда>",
         Row(40, {{1, "3"}, {3, "В"}, {4, "ЗМ"}, {38, "1"}, {39, "1"}}) +
             Row(40, {{1, "12"}, {2, "2"}, {4, "ТР"}, {15, "5"}, {38, "3"}, {39, "1"}})},
        {"an ordinary loan's further currency goes on a \".\" row, which text to XML does not gather", 117,
         "2016-03-01",
         "<ЗаемСсуда><Заемщик НомПоПор=\"1\" ПризКредЛин=\"0\" КодВал=\"810,840\" НаимЗаем=\"А\"/></ЗаемСсуда>",
         Row(40, {{1, "1"}, {3, "А"}, {4, "ЗМ"}, {16, "810"}, {38, "1"}, {39, "1"}}) +
             Row(40, {{4, "."}, {16, "840"}, {38, "1"}, {39, "0"}, {40, "1"}})},
        {"type C before 01.07.2017: an Обременение takes no layer; key 1174's rows have 43 values, dates "
         "converted but ДатаПогашСтр",
         1174, "2016-06-30",
         "<ЗаемСсуда><Заемщик НомПоПор=\"1\" ПризКредЛин=\"1\" ДатаПогашСтр=\"2020-12-31\" ДатаМин=\"2020-12-31\" "
         "ДатаПринРеш=\"2017-03-15\" НаимЗаем=\"А\"/></ЗаемСсуда><Обременение><Обременение НомПоПор=\"1\"/>"
         "<Обременение НомПоПор=\"1\"/></Обременение>",
         Row(43, {{1, "1"}, {3, "А"}, {4, "КЛ"}, {19, "2020-12-31"}, {20, "31.12.2020"}, {36, "15.03.2017"}, {41, "2"},
                  {42, "1"}})},
        {"keys 1173 and 1175 write 38 values, the encumbrances of the borrower's layer from 01.07.2017", 1175,
         "2017-07-01",
         "<ЗаемСсуда><Заемщик НомПоПор=\"1\" ПризКредЛин=\"1\" НаимЗаем=\"А\"/></ЗаемСсуда><Обременение>"
         "<Обременение НомПоПор=\"1\"><НомерПоПорядкуОбременения НомПоПорОбрем=\"1\" КодОбрем=\"2\" "
         "СрокПогаш=\"2018-01-31\"/></Обременение></Обременение>",
         Row(47, {{1, "1"}, {3, "А"}, {4, "КЛ"}, {36, "1"}, {37, "2"}, {44, "31.01.2018"}, {45, "2"}, {46, "1"}})},
    };
    // The three closing values move with the width of the row: they are values 38 to 40 of 40, 41
    // to 43 of 43 and 45 to 47 of 47. When columns are added to a layout, these positions in the
    // expected rows move too.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Conversion r = test::RunConversion(Xml(c.key, c.date, Ns("v0.1.4.5"), c.body));
        ASSERT_EQ(r.code, "0") << r.message;
        // The section is compared in full, so the order of the rows and the empty values between
        // the filled ones count.
        EXPECT_EQ(SectionOf(r, KeyOf(c.key).section), c.rows);
    }
}

// Every loan element carries its loan number, a whole one, and XML to text
// reads 1 to 1000; a tranche is given once, and a restructuring or
// collateral names a tranche of its own loan, "0" the loan's own level.
// Each refusal names the element, the attribute and the value.
TEST(Form0409117ToText, LoanRecordsAreRefusedNamingElementAttributeAndValue) {
    // Tranche 2 of loan 1, put before the records that refer to it. It lets a case differ from an
    // accepted report only in the number of the loan or of the tranche.
    const std::string tranche = "<Транш><Транш НомПоПор=\"1\" НомПоПорТранш=\"2\"/></Транш>";
    // A loan number outside 1 to 1000 returns "-2222", the other refusals "-1". Numbers are
    // compared by value, so tranche "02" repeats tranche "2". A tranche is found by loan and
    // tranche number together, and "0" needs no Транш element because it stands for the loan
    // itself. Leaving the number out is not the same as "0": a Реструктур without НомПоПорТранш is
    // refused.
    struct Case {
        std::string body;
        const char *code;
        const char *message;
    } cases[] = {
        {"<ЗаемСсуда><Заемщик НаимЗаем=\"Н\" НомПоПор=\"1000\"/></ЗаемСсуда>", "0", ""},
        {"<ЗаемСсуда><Заемщик НаимЗаем=\"Н\" НомПоПор=\"0\"/></ЗаемСсуда>", "-2222",
         "в XML-file элемент Заемщик с НомПоПор=\"0\": номер ссуды вне пределов 1..1000"},
        {"<ЗаемСсуда><Заемщик НаимЗаем=\"Н\" НомПоПор=\"1001\"/></ЗаемСсуда>", "-2222",
         "в XML-file элемент Заемщик с НомПоПор=\"1001\": номер ссуды вне пределов 1..1000"},
        {"<Обременение><Обременение НомПоПор=\"1001\"><НомерПоПорядкуОбременения/></Обременение></Обременение>",
         "-2222", "в XML-file элемент Обременение с НомПоПор=\"1001\": номер ссуды вне пределов 1..1000"},
        {"<ЗаемСсуда><Заемщик НаимЗаем=\"Н\" НомПоПор=\"1a\"/></ЗаемСсуда>", "-1",
         "в XML-file элемент Заемщик с НомПоПор=\"1a\" не целое число"},
        // An attribute the element does not carry in the text's layout is not read.
        {"<ЗаемСсуда><Заемщик НаимЗаем=\"Н\" НомПоПор=\"1\" НомПоПорТранш=\"a\"/></ЗаемСсуда>", "0", ""},
        {"<ЗаемСсуда><Заемщик НаимЗаем=\"Н\" НомПоПор=\"1\" НомПоПорОбрем=\"1001\"/></ЗаемСсуда>", "0", ""},
        // The containers are no records, whatever they carry.
        {"<ЗаемСсуда Кол=\"1\" НомПоПор=\"x\"><Заемщик НаимЗаем=\"Н\" НомПоПор=\"1\"/></ЗаемСсуда>", "0", ""},
        {"<ЗаемСсуда><Заемщик НаимЗаем=\"Г\"/></ЗаемСсуда>", "-1", "в XML-file элемент Заемщик без атрибута НомПоПор"},
        {"<ЗаемСсуда><Заемщик/></ЗаемСсуда>", "-1", "в XML-file элемент Заемщик без атрибута НомПоПор"},
        // What text to XML chooses the element's row by.
        {"<ЗаемСсуда><Заемщик НомПоПор=\"1\"/></ЗаемСсуда>", "-1", "в XML-file элемент Заемщик без атрибута НаимЗаем"},
        {"<СвязЗаем><СвязЗаем НомПоПор=\"1\" НомерСвязи=\"1\"/></СвязЗаем>", "-1",
         "в XML-file элемент СвязЗаем без атрибута НомСвязЗаем"},
        {"<Обеспечение><Обесп НомПоПор=\"1\" НомПоПорТранш=\"0\" НомОбесп=\"\"/></Обеспечение>", "-1",
         "в XML-file элемент Обесп с пустым атрибутом НомОбесп"},
        {"<СвязЗаем><СвязЗаем НомПоПор=\"\"/></СвязЗаем>", "-1", "в XML-file элемент СвязЗаем с пустым атрибутом НомПоПор"},
        {"<Обременение><Обременение/></Обременение>", "-1", "в XML-file элемент Обременение без атрибута НомПоПор"},
        {"<Транш><Транш НомПоПор=\"1\"/></Транш>", "-1", "в XML-file элемент Транш без атрибута НомПоПорТранш"},
        {"<Транш><Транш НомПоПор=\"1\" НомПоПорТранш=\"0\"/></Транш>", "-1",
         "в XML-file элемент Транш с НомПоПорТранш=\"0\": номер транша 0 — уровень самой ссуды"},
        {tranche + "<Транш><Транш НомПоПор=\"1\" НомПоПорТранш=\"02\"/></Транш>", "-1",
         "в XML-file элемент Транш с НомПоПор=\"1\" НомПоПорТранш=\"02\" указан дважды"},
        {tranche + "<Реструктуризация><Реструктур НомПоПор=\"1\" НомПоПорТранш=\"2\"/>"
                   "<Реструктур НомПоПор=\"1\" НомПоПорТранш=\"0\"/></Реструктуризация>",
         "0", ""},
        {tranche + "<Обеспечение><Обесп НомОбесп=\"1\" НомПоПор=\"1\" НомПоПорТранш=\"3\"/></Обеспечение>", "-1",
         "в XML-file элемент Обесп с НомПоПорТранш=\"3\" НомПоПор=\"1\" не указывает ни на один элемент Транш"},
        // Tranche 2 of loan 1 is not loan 2's.
        {tranche + "<Реструктуризация><Реструктур НомПоПор=\"2\" НомПоПорТранш=\"2\"/></Реструктуризация>", "-1",
         "в XML-file элемент Реструктур с НомПоПорТранш=\"2\" НомПоПор=\"2\" не указывает ни на один элемент Транш"},
        {"<Реструктуризация><Реструктур НомПоПор=\"1\"/></Реструктуризация>", "-1",
         "в XML-file элемент Реструктур без атрибута НомПоПорТранш"},
        {"<Обеспечение><Обесп НомОбесп=\"1\" НомПоПор=\"1\" НомПоПорТранш=\"a\"/></Обеспечение>", "-1",
         "в XML-file элемент Обесп с НомПоПорТранш=\"a\" не целое число"},
    };
    // Code and message are both expected without stopping, so one run shows everything that
    // differs and the case is known by its body.
    for (const Case &c : cases) {
        const Conversion r = test::RunConversion(Xml(117, "2017-07-01", Ns("v0.1.4.5"), c.body));
        EXPECT_EQ(r.code, c.code) << c.body;
        EXPECT_EQ(r.message, c.message) << c.body;
    }
}

// Text to XML writes loan and tranche numbers as the XML holds them, whole
// numbers, also those XML to text does not read (a loan past 1000); a row
// the XML has no place for is refused with its line: one before the first
// loan number, a tranche row without its number, a second tranche row of one
// loan and tranche, a row naming a tranche its loan has no tranche row for, a
// row holding a value no element of it takes. A refusal of a row quotes the
// row.
TEST(Form0409117ToXml, NumbersAreWholeAndRowsHaveTheirPlace) {
    // The rows the cases are put together from. The borrower has loan number 1, and the rows that
    // leave value 1 empty belong to that loan when they follow it. Alone or in another order they
    // mean something else: `before` is an ordinary tranche row that is refused only because no
    // loan number precedes it.
    const std::string borrower = Row(40, {{1, "1"}, {3, "Один"}, {4, "КЛ"}});
    const std::string tranche2 = Row(40, {{2, "2"}, {4, "ТР"}, {15, "5"}});
    const std::string before = Row(40, {{2, "2"}, {4, "ТР"}});
    const std::string unnumbered = Row(40, {{4, "ТР"}, {15, "5"}});
    // "02" is written differently from the "2" of tranche2 but is the same number, so this is its
    // second row.
    const std::string again = Row(40, {{2, "02"}, {4, "ТР"}});
    // A restructuring (value 26) of tranche 3, which is refused because loan 1 has a row for
    // tranche 2 only.
    const std::string linked = Row(40, {{2, "3"}, {26, "1"}});
    // A collateral on a "_" row with no tranche number to take over. It counts as tranche 1, and
    // since the loan has no such tranche row, the reference leads nowhere.
    const std::string continued = Row(40, {{4, "_"}, {30, "1"}});
    // Value 31 belongs to a collateral, but without its number in value 30 the row gives no
    // collateral, so nothing would carry the 500 into the XML.
    const std::string orphan = Row(40, {{31, "500"}});
    // A message quotes the row without its line end, so the "\n" that Row adds is cut off.
    auto quoted = [](const std::string &row) { return row.substr(0, row.size() - 1); };
    struct Case {
        std::string rows;
        const char *code;
        std::string message;
    } cases[] = {
        {Row(40, {{1, "1000"}, {2, "2"}, {4, "ТР"}}), "0", ""},
        {Row(40, {{1, "1001"}, {3, "Один"}}), "0", ""},
        {borrower + Row(40, {{2, "0"}, {4, "ТР"}}), "0", ""},
        {Row(40, {{1, "1a"}, {3, "Один"}}), "-1", "Ошибка преобразования строки 1a в число в строке 6"},
        {Row(40, {{1, "1"}, {2, "a"}, {3, "Один"}}), "-1", "Ошибка преобразования строки a в число в строке 6"},
        // Tranche 2 of another loan, and a continuation row of no loan number.
        {borrower + tranche2 + Row(40, {{1, "2"}, {2, "2"}, {4, "ТР"}}) + Row(40, {{1, "0"}, {4, "_"}}), "0", ""},
        {before + borrower, "-1",
         "в Quarn-file в F117A строка без номера ссуды до первой строки с ним: " + quoted(before) + " в строке 6"},
        {borrower + unnumbered, "-1",
         "в Quarn-file в F117A строка транша без номера транша: " + quoted(unnumbered) + " в строке 7"},
        {borrower + tranche2 + again, "-1",
         "в Quarn-file в F117A вторая строка транша ссуды с тем же номером транша: " + quoted(again) + " в строке 8"},
        // A restructuring of tranche 3, and a collateral on a "_" row of the loan's own level (tranche "1"):
        // the loan has neither.
        {borrower + tranche2 + linked, "-1",
         "в Quarn-file в F117A строка транша, которого нет среди строк \"ТР\" ссуды: " + quoted(linked) + " в строке 8"},
        {borrower + continued, "-1",
         "в Quarn-file в F117A строка транша, которого нет среди строк \"ТР\" ссуды: " + quoted(continued) + " в строке 7"},
        // A collateral's value without its number, a borrower's on a row without a name, a tranche number on a
        // borrower's row: no element takes it.
        {borrower + orphan, "-1",
         "в Quarn-file в F117A строка со значением 31, которого не несет ни один элемент XML: " + quoted(orphan) +
             " в строке 7"},
        {borrower + Row(40, {{4, "-"}, {15, "7"}}), "-1",
         "в Quarn-file в F117A строка со значением 15, которого не несет ни один элемент XML: " +
             quoted(Row(40, {{4, "-"}, {15, "7"}})) + " в строке 7"},
        {Row(40, {{1, "1"}, {2, "2"}, {3, "Один"}}), "-1",
         "в Quarn-file в F117A строка со значением 2, которого не несет ни один элемент XML: " +
             quoted(Row(40, {{1, "1"}, {2, "2"}, {3, "Один"}})) + " в строке 6"},
        // A "-" row's currency after a head that is no credit line, which is gathered by no borrower: the
        // head is refused.
        {Row(40, {{1, "1"}, {3, "Один"}, {4, "ЗМ"}}) + Row(40, {{4, "-"}, {16, "840"}}), "-1",
         "в Quarn-file в F117A строка заемщика без признака кредитной линии, к которой строки \"-\" ссуды дают "
         "валюту: " + quoted(Row(40, {{1, "1"}, {3, "Один"}, {4, "ЗМ"}})) + " в строке 6"},
        // A "_" row's own loan number, which it takes from the row above.
        {borrower + tranche2 + Row(40, {{1, "2"}, {4, "_"}, {30, "1"}}), "-1",
         "в Quarn-file в F117A строка \"_\" со значением 1, которое она берет у строки над ней: " +
             quoted(Row(40, {{1, "2"}, {4, "_"}, {30, "1"}})) + " в строке 8"},
    };
    for (const Case &c : cases) {
        // The date fixes the width at 40 values, which the rows above are built with; under a
        // later layout values such as 26 or 30 could mean other columns.
        const Conversion r = test::RunConversion(Text(117, "31.01.2017", "v0.1.4.5", c.rows));
        EXPECT_EQ(r.code, c.code) << c.rows;
        EXPECT_EQ(r.message, c.message) << c.rows;
    }
}

// --- Reports without data --------------------------------------------------------------

// The no-data codes each way: a one-line no-data section gives its code to
// НетДанных (code 2 also opens Пояснение for its text); НетДанных gives the
// no-data section its line, none for another code.
TEST(Form0409117, NoDataCodesEachWay) {
    // Coming back from XML, the third value of the line is the code plus one: "0" gives "1" and
    // "2" gives "3". Only code 2 keeps the explanation as its second value. Code 3 has no line, so
    // its section stays empty.
    struct Case {
        const char *code;
        const char *line;  // the no-data section's line back from XML
    } cases[] = {
        {"0", "\"0\",\"\",\"1\",\"1\",\"\"\n"},
        {"1", "\"1\",\"\",\"2\",\"1\",\"\"\n"},
        {"2", "\"2\",\"Нет ссуд\",\"3\",\"1\",\"\"\n"},
        {"3", ""},
    };
    for (const Key &k : kKeys) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << k.key << " code " << c.code);
            // The explanation is given with each code, also with those whose line from XML will
            // not have it, so the difference shown by `line` comes from the code and not from the
            // input.
            const std::string ftx4 = std::string("BEGIN_FORM ") + k.ftx4 + " FULL\n\"" + c.code +
                                     "\",\"Нет ссуд\"\nEND_FORM " + k.ftx4 + " 0\n";
            // The loan section is empty and the report is marked "0" as one without data, which
            // makes the converter turn to the explanatory section.
            const Conversion xml = test::RunConversion(Text(k.key, "01.07.2017", "v0.1.4.5", "", ftx4, "0"));
            ASSERT_EQ(xml.code, "0") << xml.message;
            // For each of the four codes, Пояснение is expected right after НетДанных, and both
            // directly after Составитель, where the data element would otherwise stand.
            EXPECT_NE(xml.result.find(std::string("</Составитель>\r\n<НетДанных КодНепредставления=\"") + c.code +
                                      "\" />\r\n<Пояснение>\r\nНет ссуд\r\n</Пояснение>\r\n"),
                      std::string::npos);
            // The opposite direction starts from XML written by hand and not from the result
            // above, so an error in one direction cannot hide one in the other.
            const Conversion text = test::RunConversion(
                Xml(k.key, "2017-07-01", Ns("v0.1.4.5"),
                    std::string("<НетДанных КодНепредставления=\"") + c.code + "\"/><Пояснение>Нет ссуд</Пояснение>",
                    false));
            ASSERT_EQ(text.code, "0") << text.message;
            EXPECT_EQ(SectionOf(text, k.ftx4), c.line);
            // An empty string means that the loan section is there without rows; a section left
            // out would read "absent".
            EXPECT_EQ(SectionOf(text, k.section), "");
            // The text result is in the OEM code page and has to be converted before its contents
            // are read. The mark must be "0", the same value the text report above was given.
            EXPECT_EQ(test::ContentsNoDataMark(test::OemToAnsi(text.result)), "0");
        }
        // Two lines or none give an empty code.
        for (const char *lines : {"\"2\",\"a\"\n\"2\",\"b\"\n", ""}) {
            // The code is taken from a section of exactly one line. With two lines none of them is
            // preferred, and the attribute is written empty just as for a section without lines.
            const std::string ftx4 =
                std::string("BEGIN_FORM ") + k.ftx4 + " FULL\n" + lines + "END_FORM " + k.ftx4 + " 0\n";
            const Conversion xml = test::RunConversion(Text(k.key, "01.07.2017", "v0.1.4.5", "", ftx4, "0"));
            EXPECT_NE(xml.result.find("<НетДанных КодНепредставления=\"\" />"), std::string::npos) << k.key;
        }
    }
}

}  // namespace
}  // namespace quarnxml::form0409117
