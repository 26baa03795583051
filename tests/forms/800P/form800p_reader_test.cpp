// Form 800P from XML to text: the entry, the shared routines of the readers,
// their templates and capacities, and round trips of what they write.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/conv2.h"
#include "core/dispatch_table.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/800P/form800p.h"
#include "forms/800P/reader_templates.h"
#include "forms/800P/section_reader.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form800p {
namespace {

using test::SectionRows;

std::string Ns(std::string_view v) { return "urn:cbr-ru:rep800P:" + std::string(v) + ".4.5"; }

// A form 800P document of version `v` ("v5.0"); `data` is the content of
// Данные800P. The namespace is its root's last attribute.
std::string Xml(std::string_view v, std::string_view date, std::string_view data = "", std::string_view regNum = "12") {
    // The uneven blanks in the Данные800P tags are input too. NoDataCodesComeBack searches for
    // this pair of tags literally, so both places have to change together.
    return "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<Ф800P ВидОЭС=\"ОЭС\""
           " КодФормы=\"800P\" ОтчДата=\"" + std::string(date) + "\" xmlns=\"" + Ns(v) + "\">\r\n" +
           "<Составитель КодОрг=\"" + std::string(regNum) + "\"/>\r\n<Данные800P  Ид=\"1\">\r\n" + std::string(data) +
           "</Данные800P >\r\n<ИнфПК ИмяПК=\"Q\"/>\r\n</Ф800P>\r\n";
}

// The blank and FULL after the name end it, so a search for F806 does not hit F806_UN or F806_1.
bool HasSection(std::string_view text, std::string_view section) {
    return text.find("BEGIN_FORM " + std::string(section) + " FULL") != std::string_view::npos;
}

// The blank at the end belongs to the message, which is compared whole.
constexpr const char *kRefusal = "версии МетаДанных<>urn:cbr-ru:rep800P:v1.0.4.5 ...v5.0.4.5 ";
constexpr const char *kDateRefusal = "в XML-file несовпадение версии МетаДанных и даты отчетности";

TEST(Form800PReader, KeyReachesTheDescriptorBothWays) {
    const DispatchRow *row = FindDispatchRow(8000);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->toXml, &kForm800P);
    EXPECT_EQ(row->toText, &kForm800P);
    const Conversion r = test::RunConversion(Xml("v5.0", "2021-07-01"));
    ASSERT_EQ(r.code, "0") << r.message;
    // The text is still in the OEM code page here, which does not matter for a beginning made of
    // ASCII characters.
    EXPECT_TRUE(r.result.starts_with("BEGIN_REPORT KJF 01.07.2021")) << r.result.substr(0, 40);
}

// Each version from its first day on, with no ceiling; v0.1 and unknown
// namespaces refused by the root's xmlns before any section.
TEST(Form800PReader, VersionsFromTheirFirstDays) {
    // Versions v1.0 to v5.0 are tried on the day before their first day and on that day. The v2.0
    // report of 2023 shows that a later version does not end an earlier one. The refused
    // namespaces carry a date that v5.0 accepts, so the date plays no part in their refusal.
    const test::Outcome cases[] = {
        {Xml("v1.0", "2017-12-31"), "-1", kDateRefusal},  {Xml("v1.0", "2018-01-01"), "0", ""},
        {Xml("v2.0", "2018-03-31"), "-1", kDateRefusal},  {Xml("v2.0", "2018-04-01"), "0", ""},
        {Xml("v3.0", "2019-03-31"), "-1", kDateRefusal},  {Xml("v3.0", "2019-04-01"), "0", ""},
        {Xml("v4.0", "2019-12-31"), "-1", kDateRefusal},  {Xml("v4.0", "2020-01-01"), "0", ""},
        {Xml("v5.0", "2021-06-30"), "-1", kDateRefusal},  {Xml("v5.0", "2021-07-01"), "0", ""},
        {Xml("v2.0", "2023-04-01"), "0", ""},
        {Xml("v0.1", "2021-07-01"), "-1", kRefusal},
        {Xml("v6.0", "2021-07-01"), "-1", kRefusal},
    };
    test::ExpectOutcomes(cases);

    // Converts in a context of its own, so that its lists can be looked at after the refusal. An
    // empty WorkList5 shows that nothing was put there before the namespace was turned down.
    Context ctx = test::MakeContext();
    const Conversion r = ConvertInContext(ctx, {}, Xml("v0.1", "2021-07-01"));
    EXPECT_EQ(r.message, kRefusal);
    EXPECT_EQ(ctx.WorkList5.Count(), 0);
}

// v1.0 reads sub-form 806 in its special layout for a configured bank's
// report of 1 January 2018 only.
TEST(Form800PReader, SpecialLayoutOf806ForAConfiguredBankOn1January2018) {
    // One condition at a time is changed from the first case: the date, then the bank, then the
    // setting. "99,12" also shows that the bank may stand anywhere in the list, not just at its
    // start.
    struct Case {
        const char *what;
        const char *setting;
        const char *regNum, *date;
        bool special;
    } cases[] = {
        {"a configured bank on 1 January 2018", "99,12", "12", "2018-01-01", true},
        {"the same bank later", "12", "12", "2018-04-01", false},
        {"another bank", "12", "13", "2018-01-01", false},
        {"the default setting", nullptr, "12", "2018-01-01", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Declared ahead of the context and the conversion and alive until the end of the loop
        // turn, so both run under the setting of this case.
        const test::ScopedEnv setting("QUARNXML_800P_UN_REGN", c.setting);
        Context ctx = test::MakeContext();
        const Conversion r = ConvertInContext(ctx, {}, Xml("v1.0", c.date, "", c.regNum));
        ASSERT_EQ(r.code, "0") << r.message;
        const std::string text = test::OemToAnsi(r.result);
        const std::string f806 = c.special ? "F806_UN" : "F806";
        EXPECT_TRUE(HasSection(text, f806));
        EXPECT_TRUE(HasSection(text, c.special ? "F806_1_UN" : "F806_1"));
        // Comparing two booleans for inequality asks for exactly one of the two layouts.
        EXPECT_NE(HasSection(text, "F806"), HasSection(text, "F806_UN"));
        const std::vector<std::string> rows = SectionRows(text, f806);
        // The counts are the sizes of the templates kF806Special and kF806V20: a document without
        // data still gives the whole set of rows.
        EXPECT_EQ(rows.size(), c.special ? 44u : 45u);
        // Row 38 differs between the layouts, "34.1" against "33". The size is tested first so
        // that a short table fails the comparison and is not read past its end.
        EXPECT_EQ(rows.size() > 38 ? rows[38] : "", c.special ? "\"34.1\",\"0\",\"0\",\"\",\"\",\"\",\"\""
                                                             : "\"33\",\"0\",\"0\",\"\",\"\",\"\",\"\"");
    }
}

// Text to XML of v1.0 reads the special layout where F806 has no lines, so
// with the setting a bank's layout comes back as it went.
TEST(Form800PReader, SpecialLayoutOf806ComesBack) {
    // Needed for the second conversion: without the setting the reader would take the plain layout
    // and F806_UN would not be written.
    const test::ScopedEnv setting("QUARNXML_800P_UN_REGN", "12");
    // The corpus file is a text report, so the first conversion gives XML and the second goes back
    // to text.
    const Conversion xml = test::RunConversion(test::LoadCase("800P/s806-special-v10.txt").input);
    ASSERT_EQ(xml.code, "0") << xml.message;
    const Conversion back = test::RunConversion(xml.result);
    ASSERT_EQ(back.code, "0") << back.message;
    const std::vector<std::string> rows = SectionRows(test::OemToAnsi(back.result), "F806_UN");
    // Three samples of what has to survive: a mark in the last place, a note as text in the
    // fourth, and row "34.1".
    for (const char *row : {"\"1\",\"100\",\"200\",\"\",\"\",\"\",\"1\"",
                            "\"2\",\"7\",\"0\",\"2-Операции по статье не осуществлялись\",\"\",\"\",\"\"",
                            "\"34.1\",\"77\",\"88\",\"\",\"\",\"\",\"\""})
        EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end()) << row;
}

TEST(Form800PReader, SettingListsTheSpecialBanks) {
    {
        // Blanks around an entry are cut and empty entries dropped. The leading zeros of "0034"
        // stay, since the numbers are kept as text.
        const test::ScopedEnv setting("QUARNXML_800P_UN_REGN", " 12,, 0034 ,");
        EXPECT_EQ(Special806RegNums(), (std::vector<std::string>{"12", "0034"}));
    }
    // The block above has ended, so the first setting is gone before this one is made.
    const test::ScopedEnv unset("QUARNXML_800P_UN_REGN", nullptr);
    EXPECT_TRUE(Special806RegNums().empty());
}

// Keys and values are two comma-separated lists matched by position, and the count limits how many
// positions are looked at. "3а" is the fourth key, so a count of 5 gives the fourth value, 7, and
// a count of 3 gives 0, the answer for no match. As 0 means not found, a value of 0 in a list
// could not be told from a miss.
TEST(Form800PReader, LookupPairTakesTheLastMatchOfTheCountedItems) {
    struct Case {
        const char *keys, *values, *key;
        int count;
        std::int32_t result;
    } cases[] = {
        {"1,2,3,3а,4", "3,4,5,7,9", "3а", 5, 7},
        {"1,2,3,3а,4", "3,4,5,7,9", "5", 5, 0},
        {"1,2,3,3а,4", "3,4,5,7,9", "3а", 3, 0},
        {"5 ,6 ", " 10, 11", "6", 2, 11},  // items are trimmed, the key is not
        {"5,6", "10,11", " 6", 2, 0},
        {"1,2,1", "5,6,7", "1", 3, 7},     // the later position wins
        {"1,2", "5,6", "1", 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LookupPair(c.keys, c.values, c.key, c.count), c.result) << c.keys << " " << c.key;
    // A matching value that is no integer fails, an empty one past the lists' ends too.
    EXPECT_ANY_THROW(LookupPair("1,2", "5,x", "2", 2));
    // The third position lies past both lists and counts as empty, so it matches the empty key;
    // its value, empty as well, is then no integer.
    EXPECT_ANY_THROW(LookupPair("1,2", "5,6", "", 3));
}

TEST(Form800PReader, ValueOrdinalNumbersWholeValuesByFirstAppearance) {
    ValueOrdinals ordinals;
    std::vector<int> got;
    // Numbering starts at 2, and a repeated value gets its first number again: A 2, B 3, A 2, C 4.
    // "A|B" is not split but is a new value, 5.
    for (const char *v : {"A", "B", "A", "C", "A|B", "B"}) got.push_back(ValueOrdinal(v, ordinals));
    EXPECT_EQ(got, (std::vector<int>{2, 3, 2, 4, 5, 3}));
    // Four different values have been seen, yet the count is 5: it equals the last number given
    // out.
    EXPECT_EQ(ordinals.Count(), 5);
    ordinals.Reset();
    // After Reset the numbers start at 2 again, and an empty value is numbered like any other.
    EXPECT_EQ(ValueOrdinal("", ordinals), 2);
    EXPECT_EQ(ValueOrdinal("", ordinals), 2);
}

// The template rows against the counts and places of the form's layouts.
TEST(Form800PReader, TemplatesHoldTheRowsOfEachVersion) {
    // An empty first code means that the template opens with a heading. The size is part of the
    // check because the tests read template rows by fixed positions.
    struct Case {
        const char *name;
        std::span<const TemplateRow> rows;
        std::size_t count;
        const char *first, *last;
    } cases[] = {
        {"806 v1.0, v2.0", kF806V20, 45, "I", "38"},       {"806 special", kF806Special, 44, "I", "38"},
        {"806 v3.0", kF806V30, 53, "I", "39"},             {"806 v5.0", kF806V50, 52, "I", "39"},
        {"807 v1.0, v2.0", kF807V20, 34, "1", "26"},       {"807 v3.0", kF807V30, 38, "1", "26"},
        {"807 v5.0", kF807V50, 33, "1", "26"},             {"807.2 v1.0", kF807R22V10, 14, "1", "10"},
        {"807.2 v2.0", kF807R22V20, 14, "1", "10"},        {"807.2 v3.0", kF807R22V30, 16, "1", "10"},
        {"807.2 v5.0", kF807R22V50, 15, "1", "10"},        {"808.1 v1.0", kF808R1V10, 119, "", "999"},
        {"808.1 v2.0", kF808R1V20, 108, "", "999"},        {"808.1 v3.0", kF808R1V30, 109, "", "999"},
        {"808.1.1", kF808R11, 32, "1", "15.2"},            {"808.2.1.1 v1.0", kF808R211V10, 13, "1", "1.3.3"},
        {"808.2.1.1 v2.0", kF808R211V20, 32, "1", "5"},    {"808.2.1.1 v3.0", kF808R211V30, 35, "1", "5"},
        {"808.2.1 v5.0", kF808R21V50, 19, "1", "5"},       {"808.2.1.3 v1.0", kF808R213V10, 26, "1.5", "5"},
        {"808.2.1.1.1 v1.0", kF808R2111V10, 2, "1", "2"},  {"808.2.2", kF808R22, 5, "6", "6.2"},
        {"808.2.3", kF808R23, 5, "7", "7.4"},              {"808.2.3 v1.0", kF808R23V10, 15, "7", "7.4.3"},
        {"808.3", kF808R3, 5, "1", "1.4"},                 {"808.3.2", kF808R32, 10, "1", "8"},
        {"808.3.3", kF808R33, 6, "1", "3.1"},              {"808.3.4", kF808R34, 13, "1", "9"},
        {"808.4", kF808R4, 3, "1", "3"},                   {"808 reference", kF808SP, 13, "1", "2.5"},
        {"810", kF810, 40, "1", "24"},                     {"813 v1.0", kF813V10, 19, "1", "18"},
        {"813 v2.0", kF813V20, 20, "1", "20"},             {"813 v3.0", kF813V30, 52, "", "37"},
        {"813 v5.0", kF813V50, 52, "", "37"},              {"813.2.1", kF813R21, 8, "1", "8"},
        {"813.2.2", kF813R22, 28, "", "22"},               {"814 v1.0 to v4.0", kF814V20, 43, "1", "5.2"},
        {"814 v5.0", kF814V50, 44, "1", "5.2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the test on a wrong size, before the first and last rows are read.
        ASSERT_EQ(c.rows.size(), c.count);
        EXPECT_EQ(c.rows.front().code, c.first);
        EXPECT_EQ(c.rows.back().code, c.last);
        // A code is one row: records of it fill that row alone.
        std::set<std::string_view> codes;
        // Headings share the empty code and are left out of the uniqueness check.
        for (const TemplateRow &r : c.rows)
            if (!r.code.empty()) {
                // The insertion reports false when the code is already in the set, so a duplicate
                // fails here with its code.
                EXPECT_TRUE(codes.insert(r.code).second) << r.code;
            }
    }
    // Returns the positions of the rows without a code, counted from 1.
    auto headings = [](std::span<const TemplateRow> rows) {
        std::vector<int> at;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].code.empty()) at.push_back(static_cast<int>(i) + 1);
        return at;
    };
    // The v3.0 list below agrees up to 61 and is one higher from there on (78 becomes 79), so its
    // one additional row, 109 against 108, lies between the sixth and the seventh heading.
    EXPECT_EQ(headings(kF808R1V20), (std::vector<int>{1, 12, 36, 44, 54, 61, 78, 87, 91, 96, 101}));
    EXPECT_EQ(headings(kF808R1V30), (std::vector<int>{1, 12, 36, 44, 54, 61, 79, 88, 92, 97, 102}));
    EXPECT_EQ(headings(kF808R1V10).size(), 11u);
    EXPECT_EQ(headings(kF813R22), (std::vector<int>{1, 5, 14, 20, 24, 27}));
    // The rows whose empty values stay empty.
    EXPECT_EQ(kF813R21[1].noFill, kNoFill);
    EXPECT_EQ(kF813R22[7].code, "6");
    EXPECT_EQ(kF813R22[7].noFill, kNoFill);
    // The same row of the v2.0 template has no such mark. Both templates hold 14 rows from "1" to
    // "10", but one cannot stand in for the other.
    EXPECT_EQ(kF807R22V10[1].noFill, kNoFill);
    EXPECT_EQ(kF807R22V20[1].noFill, 0u);
    // The mark is a set of bits, so it can cover part of a row: bits 3 and 6 give 8 + 64 = 72.
    EXPECT_EQ(kF808R213V10[25].noFill, (1u << 3) | (1u << 6));
    for (std::span<const TemplateRow> rows : {std::span<const TemplateRow>(kF806V20), std::span<const TemplateRow>(kF806V50)})
        for (const TemplateRow &r : rows)
            EXPECT_EQ(r.noFill != 0, r.code == "I" || r.code == "II" || r.code == "III" || r.code == "IV") << r.code;
}

// The readers' fixed tables refuse what they cannot hold, with a message.
TEST(Form800PReader, FixedTablesRefuseWhatTheyCannotHold) {
    // Calls the function with 1 to n and joins the pieces, so elements are numbered from 1 and the
    // count is the number of elements.
    auto repeated = [](int n, auto line) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += line(i);
        return s;
    };
    // The rows share line number 1 and differ in their sub-row number, so it is the sub-rows that
    // fill the table of 900.
    auto subRows = [&](int n) {
        return "<Ф806>\r\n" + repeated(n, [](int i) {
                   return "<Данные НомСтроки=\"1\" НомерПодстроки2=\"" + std::to_string(i) + "\"/>\r\n";
               }) + "</Ф806>\r\n";
    };
    // Puts n sub-rows under a single description of one column, to reach the limit of a column.
    auto column = [&](int n) {
        return "<Ф808_Р5>\r\n<Данные НомГрафы=\"3\">\r\n<Описание НомСтроки=\"1\" ОписаниеХар=\"a\">\r\n" +
               repeated(n, [](int i) {
                   return "<Подстрока НомПодстроки=\"" + std::to_string(i) + "\" ОписХар=\"b\"/>\r\n";
               }) + "</Описание>\r\n</Данные>\r\n</Ф808_Р5>\r\n";
    };
    // One sub-row with a chosen number or column, to test the values themselves and not how many
    // there are.
    auto subRow = [](std::string_view number, std::string_view column = "3") {
        return "<Ф808_Р5>\r\n<Данные НомГрафы=\"" + std::string(column) +
               "\">\r\n<Описание НомСтроки=\"1\" ОписаниеХар=\"a\">\r\n<Подстрока НомПодстроки=\"" +
               std::string(number) + "\" ОписХар=\"b\"/>\r\n</Описание>\r\n</Данные>\r\n</Ф808_Р5>\r\n";
    };
    // Two different limits apply to section 5. In v3.0 the sub-rows of a column are counted: 49
    // fit and 50 do not. In v1.0 the number itself is checked, by its part after the dot: "1.50"
    // gives 50 and passes, "1.51" is refused, and for "1.x" the message names just the "x". The
    // number "0" falls below the range. The remaining cases put text that is no integer into a
    // column, a line and a reason code.
    const test::Outcome cases[] = {
        {Xml("v5.0", "2021-07-01", subRows(900)), "0", ""},
        {Xml("v5.0", "2021-07-01", subRows(901)), "-2222", "F806_R: the row table holds at most 900 rows"},
        {Xml("v3.0", "2019-04-01", column(49)), "0", ""},
        {Xml("v3.0", "2019-04-01", column(50)), "-2222", "F808_R5: a column holds at most 49 sub-rows"},
        {Xml("v1.0", "2018-01-01", subRow("1.50")), "0", ""},
        {Xml("v1.0", "2018-01-01", subRow("1.51")), "-2222", "F808_R5: a sub-row number is from 1 to 50"},
        {Xml("v1.0", "2018-01-01", subRow("0")), "-2222", "F808_R5: a sub-row number is from 1 to 50"},
        {Xml("v1.0", "2018-01-01", subRow("1.x")), "-2222", "'x' is not a valid integer value"},
        {Xml("v3.0", "2019-04-01", subRow("1", "x")), "-2222", "'x' is not a valid integer value"},
        {Xml("v2.0", "2018-04-01",
             "<Ф808_Р5>\r\n<Данные НомГрафы=\"3\">\r\n<Описание НомСтроки=\"3а\" ОписаниеХар=\"a\"/>\r\n</Данные>\r\n"
             "</Ф808_Р5>\r\n"),
         "-2222", "'3а' is not a valid integer value"},
        {Xml("v2.0", "2018-04-01",
             "<НеопублСтатьи>\r\n<ФормаДанные НомерФормы=\"806\">\r\n<РазделДанные НомерРаздела=\"1\">\r\n"
             "<СтрокаДанные НомСтроки=\"1\" КодПричины=\"2.5\"/>\r\n</РазделДанные>\r\n</ФормаДанные>\r\n"
             "</НеопублСтатьи>\r\n"),
         "-2222", "'2.5' is not a valid integer value"},
    };
    test::ExpectOutcomes(cases);
}

// Why a row a reader wrote does not come back from one more round, where
// that is by design; nullptr for a row that must come back.
const char *KnownLoss(std::string_view section, const QuotedLine &row, const std::set<std::string> &explained,
                      std::string_view version) {
    // Fields of a quoted line count from 1, so row[1] is the first value and row[row.Count()] the
    // last.
    const std::string code(row[1]);
    // The fourth value from the end tells the kind of a section 5 line; "S" stands on a column's
    // main lines. Lines of other kinds are not excused here.
    if (section == "F808BG_R5" && (version == "v1.0" || version == "v2.0") && row[row.Count() - 3] == "S")
        return "columns come back numbered from 3 in their order, a column's main lines as one";
    if (section == "F808BG_R5" && version == "v0.1")
        return "design A numbers the columns anew from 1 in their order and writes of a \"P\" line only its row 11";
    if (section == "F808BG_R1" && version == "v0.1" && row[row.Count()] == "999")
        return "the table's own element takes the explanation number of the last \"999\" row";
    if (section == "F813BG_R1") {
        auto among = [&](std::initializer_list<std::string_view> codes) {
            return std::find(codes.begin(), codes.end(), code) != codes.end();
        };
        if (version == "v0.1" && among({"8", "8.1"})) return "rows 8 and 8.1 travel as one line of Ф813_Р1_Н6";
        // The selected rows are the ones not excused, so losing row 9 of a v1.0 report is still a
        // failure while losing row 4 is not.
        if (version == "v1.0" && !among({"1", "2", "3", "9", "12"})) return "the v1.0 writer selects five rows";
        if (version == "v2.0" && !among({"1", "2", "3", "5", "10", "13", "19"}))
            return "the v2.0 writer selects seven rows";
        // Compares as text, which orders the versions rightly as long as each is "v", one digit, a
        // dot and one digit. An empty version sorts below and does not match.
        if (version >= "v3.0" && among({"27", "28"}))
            return "rows 27 and 28 change between Ф813_Р1 and Ф813_Р1_Н6 on 01.07.2021";
    }
    if (section == "FPRS_AO") return "only the first audit organisation is written";
    if (section == "F808_R1" && row[row.Count()] == "999") return "the table's own line takes the row of its number";
    if (section == "F806" && (code == "I" || code == "II" || code == "III" || code == "IV"))
        return "headings are no rows of the XML";
    if (section == "F813" && code.empty()) return "a ratio row without a code is not written";
    // The mark is the fourth value in F814 and the sixth in the other three sections tested below.
    const int mark = section == "F814" ? 4 : 6;
    // Excused just when the mark is filled and its row has no explanation. A marked row whose code
    // is explained has to come back.
    if ((section == "F806" || section == "F807" || section == "F807_R2_2" || section == "F814") && !row[mark].empty() &&
        !explained.contains(code))
        return "a mark is written from its explanation, and there is none";
    const std::string_view row3 = row[5];
    // A main line is excused when its fifth value is filled and is not a number of three
    // characters: "12" or "abc" may be lost, "100" must come back. An empty value excuses nothing.
    if (section == "F808_R5" && row[row.Count() - 3] == "S" && !row3.empty() &&
        (row3.size() != 3 || !IsFloatText(row3)))
        return "row 3 is told apart from row 4 by a code of three digits";
    // Reached by a row that no rule covers, which makes its loss a failure of the test.
    return nullptr;
}

// The row codes the explanation sections hold.
std::set<std::string> ExplainedCodes(const test::QuarnSections &sections) {
    // The codes of the four sections go into one set, so a code explained in one counts as
    // explained for the rows of the others. This excuses fewer losses, not more.
    std::set<std::string> codes;
    // Sections that the report does not have are skipped, and an empty row adds an empty code.
    for (const char *name : {"FRBB", "FROPU", "FROPU_2", "FRDDS"})
        if (const auto it = sections.find(name); it != sections.end())
            for (const test::QuarnRow &row : it->second) codes.insert(row.empty() ? "" : row.front());
    return codes;
}

// A text report as its reader writes it comes back whole from one more round
// through its writer, but for KnownLoss: the two directions agree on every
// value they share.
TEST(Form800PReader, WhatTheReaderWritesComesBackWhole) {
    // Counts the cases that got as far as the comparison, since the loop passes over those that do
    // not convert.
    int tried = 0;
    for (const test::CorpusCase &c : test::CorpusCases()) {
        if (!c.name.starts_with("800P/")) continue;
        SCOPED_TRACE(c.name);
        std::string xml = c.input;
        // A text case is first written to XML, so the text that goes round is the reader's own in
        // every case and not the corpus file.
        if (!c.xml) {
            const Conversion written = test::RunConversion(c.input);
            if (written.code != "0") continue;
            xml = written.result;
        }
        const Conversion read = test::RunConversion(xml);
        // Input that is refused has no text to send round; other tests check the refusals.
        if (read.code != "0") continue;
        const std::string text = test::OemToAnsi(read.result);
        const std::size_t ns = text.find("urn:cbr-ru:rep800P:");
        // The prefix is 19 characters long and the 4 after it are the version, such as "v5.0".
        // Without a namespace the version stays empty and the rules tied to a version do not
        // apply.
        const std::string version = ns == std::string::npos ? "" : text.substr(ns + 19, 4);
        test::Trip trip;
        // A fatal failure inside the helper ends the helper alone. This macro ends the test as
        // well, so a half-filled trip is not compared.
        ASSERT_NO_FATAL_FAILURE(test::ThereAndBack(text, trip));
        ++tried;
        const test::QuarnSections before = test::DataSections(test::ReadQuarnSections(text));
        // Taken from the text before the trip, because a mark depends on the explanations its
        // writer was given.
        const std::set<std::string> explained = ExplainedCodes(before);
        const test::QuarnSections after = test::DataSections(test::ReadQuarnSections(trip.back));
        // A difference is one string, the section, then ": lost " and the row. That separator has
        // 7 characters, so the row begins at lost + 7.
        for (const std::string &f : test::CompareDataSections(before, after)) {
            const std::size_t lost = f.find(": lost ");
            if (lost == std::string::npos) continue;  // rows it adds (the template's) are no loss
            if (!KnownLoss(std::string_view(f).substr(0, lost), QuotedLine(f.substr(lost + 7)), explained, version))
                ADD_FAILURE() << f;
        }
    }
    // Keeps the test from passing when the corpus is not found or nearly everything in it is
    // refused.
    EXPECT_GT(tried, 20);
}

// A column of section 5 without descriptions comes back as the column line
// its text direction writes such an element for, in its place; the marked
// layout writes descriptions for every column line, so it has no such line.
TEST(Form800PReader, Section5ColumnWithoutDescriptionsGivesItsLine) {
    // Columns 4 and 6 have no descriptions, once as a pair of tags and once as a self-closing
    // element, so both spellings are tested. One stands between described columns and the other at
    // the end.
    const std::string section5 =
        "<Ф808_Р5>\r\n<Данные НомГрафы=\"3\">\r\n <Описание НомСтроки=\"1\" ОписаниеХар=\"первая\" >\r\n"
        " </Описание>\r\n</Данные>\r\n<Данные НомГрафы=\"4\">\r\n</Данные>\r\n<Данные НомГрафы=\"5\">\r\n"
        " <Описание НомСтроки=\"1\" ОписаниеХар=\"третья\" >\r\n </Описание>\r\n</Данные>\r\n"
        "<Данные НомГрафы=\"6\"/>\r\n</Ф808_Р5>\r\n";
    // Builds a whole expected line: three values, the empties, then "S","1","1" and an empty
    // value. With 41 empties that makes 48 values.
    const auto line = [](const char *column, const char *description, int empties) {
        std::string l = std::string("\"") + column + "\",\"1\",\"" + description + "\"";
        for (int i = 0; i < empties; ++i) l += ",\"\"";
        return l + ",\"S\",\"1\",\"1\",\"\"";
    };
    // Columns 3 to 6 come out numbered 1 to 4. The two without descriptions keep their turn in the
    // count and have an empty third value.
    const Conversion columns = test::RunConversion(Xml("v5.0", "2021-07-01", section5));
    ASSERT_EQ(columns.code, "0") << columns.message;
    EXPECT_EQ(SectionRows(test::OemToAnsi(columns.result), "F808_R5"),
              (std::vector<std::string>{line("1", "первая", 41), line("2", "", 41), line("3", "третья", 41),
                                        line("4", "", 41)}));
    const Conversion marked = test::RunConversion(Xml("v2.0", "2018-04-01", section5));
    ASSERT_EQ(marked.code, "0") << marked.message;
    const std::vector<std::string> rows = SectionRows(test::OemToAnsi(marked.result), "F808_R5");
    // The described columns alone give lines in the marked layout. The second line is nevertheless
    // numbered 3, as the empty column before it is counted although it is not written.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[1].starts_with("\"3\",\"1\",\"третья\"")) << rows[1];
}

// The no-data code comes back: the readers write it where the text-to-XML
// direction reads it, and v1.0 adds its own no-data sections after the data.
TEST(Form800PReader, NoDataCodesComeBack) {
    // v1.0 is tried with two codes, because it alone of these versions also writes the section
    // F8000.
    struct Case {
        const char *version, *date, *code;
    } cases[] = {{"v1.0", "2018-01-01", "1"}, {"v1.0", "2018-01-01", "2"}, {"v5.0", "2021-07-01", "2"},
                 {"v3.0", "2019-04-01", "0"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.version) + " code " + c.code);
        std::string xml = Xml(c.version, c.date);
        // The no-data element takes the place of the whole data element. The searched text must
        // equal what Xml writes for empty data, blanks and line end included.
        xml = test::ReplaceFirst(xml, "<Данные800P  Ид=\"1\">\r\n</Данные800P >",
                                 "<НетДанных КодНепредставления=\"" + std::string(c.code) + "\"/>");
        const Conversion read = test::RunConversion(xml);
        ASSERT_EQ(read.code, "0") << read.message;
        const std::string text = test::OemToAnsi(read.result);
        // The code is the first value of the single row. The second is empty, since the element
        // gives no reason as text.
        EXPECT_EQ(SectionRows(text, "KJF_FTX4"), (std::vector<std::string>{"\"" + std::string(c.code) + "\",\"\""}));
        // The contents mark is "0" for codes 1 and 2 as well, so the code itself has to be read
        // from KJF_FTX4.
        EXPECT_EQ(test::ContentsNoDataMark(text), "0");
        EXPECT_EQ(HasSection(text, "F8000"), std::string(c.version) == "v1.0");
        if (HasSection(text, "F8000")) {
            // The blank after F8000 keeps longer section names from matching. If F808_R5 were
            // absent, its position would be npos and the comparison would fail.
            EXPECT_LT(text.find("END_FORM F808_R5"), text.find("BEGIN_FORM F8000 "));
        }
        const Conversion back = test::RunConversion(text);
        ASSERT_EQ(back.code, "0") << back.message;
        // The writer puts a blank before the closing slash, unlike the element put in above, so
        // the search text has it too.
        EXPECT_NE(back.result.find("<НетДанных КодНепредставления=\"" + std::string(c.code) + "\" />"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace quarnxml::form800p
