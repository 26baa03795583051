/*
 * Checks the row tables that SectionRows picks by section, version and report date, and the
 * conversions that depend on them. The first test reads the tables directly through the small
 * helpers, the second runs whole reports in both directions and compares codes and messages. The
 * third builds a report out of the tables themselves and sends it to XML and back twice. Expected
 * counts and row numbers are literals, so a change to a table has to be matched in the first and
 * the third test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/dates.h"
#include "forms/0409122/rows.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/reports.h"
#include "support/roundtrip.h"

namespace quarnxml::form0409122 {
namespace {
using test::ReplaceFirst;
using V = std::vector<std::string_view>;

platform::Date ParseDate(std::string_view dotted) { return ParseReportDate(dotted, {2026, 12, 27}); }

std::vector<TableRow> Rows(int section, Version v, std::string_view date) {
    return SectionRows(section, v, ParseDate(date));
}

// The numbers of rows `from` to `to` (1-based) of a table.
V Numbers(const std::vector<TableRow> &rows, std::size_t from, std::size_t to) {
    V numbers;
    // `from` must be at least 1: a 0 wraps to the largest index and gives an empty list. A `to`
    // past the end cuts the list short, so a table that is too small shows up as a mismatch, not
    // as an out-of-range read.
    for (std::size_t i = from - 1; i < to && i < rows.size(); ++i) numbers.push_back(rows[i].number);
    return numbers;
}

// Returns a pointer into `rows`, or null if no row has the number. When `rows` is a temporary, the
// pointer is good only until the end of the full expression, so use the label there and don't
// store the pointer. The callers dereference it directly and so ask only for numbers the table
// must hold.
const TableRow *Find(const std::vector<TableRow> &rows, std::string_view number) {
    for (const TableRow &r : rows)
        if (r.number == number) return &r;
    return nullptr;
}

TEST(Form0409122Tables, CountsAndOrderFollowVersionAndDate) {
    const auto early = Rows(1, Version::V0142, "01.07.2016");
    ASSERT_EQ(early.size(), 145u);
    // Index 141 is row 142, the second one in the 1-based range read below.
    EXPECT_EQ(early[141].number, "3.2");
    EXPECT_EQ(early[141].weight, "0.00");
    EXPECT_EQ(Numbers(early, 141, 145), (V{"3.1.2.6", "3.2", "4", "5", "6"}));
    // From August 2016 the single row 3.2 gives way to the fifteen rows 142 to 156, so 145 - 1 +
    // 15 = 159, and row 4 moves from 143 to 157.
    const auto august = Rows(1, Version::V0142, "01.08.2016");
    ASSERT_EQ(august.size(), 159u);
    EXPECT_EQ(Numbers(august, 141, 143), (V{"3.1.2.6", "3.3", "3.3.1"}));
    EXPECT_EQ(Numbers(august, 153, 157), (V{"3.3.3", "3.4", "3.5", "3.6", "4"}));
    // The two versions number the same line differently, so rows are matched across versions by
    // label, not by number.
    EXPECT_EQ(Find(august, "3.3")->label, Find(Rows(1, Version::V1045, "01.02.2019"), "3.2")->label);

    EXPECT_EQ(Numbers(Rows(1, Version::V0142, "01.01.2017"), 55, 60),
              (V{"2.2.2.1", "2.2.2.2", "2.2.2.4", "2.2.2.5", "2.2.2.6", "2.2.3"}));
    EXPECT_EQ(Numbers(Rows(1, Version::V0142, "01.02.2017"), 55, 60),
              (V{"2.2.2.1", "2.2.2.2", "2.2.2.3", "2.2.2.4", "2.2.2.5", "2.2.3"}));
    // For V0142 this label depends on the date, while V1045 has the later wording already at the
    // start of 2017.
    EXPECT_NE(Find(Rows(1, Version::V0142, "15.01.2018"), "1.3.3")->label.find("139-И"), std::string_view::npos);
    EXPECT_NE(Find(Rows(1, Version::V0142, "01.02.2018"), "1.3.3")->label.find("180-И"), std::string_view::npos);
    EXPECT_NE(Find(Rows(1, Version::V1045, "01.01.2017"), "1.3.3")->label.find("180-И"), std::string_view::npos);
    EXPECT_NE(Find(Rows(1, Version::V0142, "01.02.2018"), "1.2.4")->label,
              Find(Rows(1, Version::V1045, "01.02.2018"), "1.2.4")->label);

    for (Version v : {Version::V0142, Version::V1045}) {
        SCOPED_TRACE(v == Version::V0142 ? "v0.1.4.2" : "v1.0.4.5");
        for (const char *date : {"01.07.2016", "01.08.2016", "01.01.2017", "01.02.2017", "01.02.2018", "01.02.2019"}) {
            SCOPED_TRACE(date);
            const auto s1 = SectionRows(1, v, ParseDate(date));
            EXPECT_EQ(s1.back().number, "6");
            EXPECT_EQ(s1.back().label, "ПКЛ");
            // A row number is the key of its row: no table holds one twice.
            for (int section : {1, 2, 3}) {
                std::set<std::string_view> numbers;
                for (const TableRow &r : SectionRows(section, v, ParseDate(date))) {
                    EXPECT_TRUE(numbers.insert(r.number).second) << section << " " << r.number;
                    EXPECT_TRUE(r.label.empty() || (r.label.front() != ' ' && r.label.back() != ' ')) << r.number;
                }
            }
        }
        EXPECT_EQ(Rows(1, v, "01.02.2019").size(), 159u);
        // The last day of January and the first of February pin the switch to the exact day, and
        // it is the same for both versions.
        EXPECT_EQ(Rows(3, v, "31.01.2017").size(), 32u);
        EXPECT_EQ(Rows(3, v, "01.02.2017").size(), 31u);
        EXPECT_EQ(Numbers(Rows(3, v, "31.01.2017"), 15, 17), (V{"1.2.6", "2", "3"}));
        EXPECT_EQ(Numbers(Rows(3, v, "01.02.2017"), 15, 17), (V{"1.2.6", "2", "2.1"}));
    }
    EXPECT_EQ(Rows(2, Version::V1045, "01.02.2019").size(), 17u);
    EXPECT_EQ(Rows(2, Version::V0142, "31.01.2018").size(), 17u);
    // Numbers stops at row 15 here; the round trip below pins the total with its 2 * 15 lines.
    const auto s2 = Rows(2, Version::V0142, "01.02.2018");
    EXPECT_EQ(Numbers(s2, 1, 15),
              (V{"1", "2", "3", "4", "4.1", "4.2", "4.4", "5", "5.1", "5.2", "6", "6.1", "6.2", "6.3", "7"}));
    EXPECT_EQ(s2[10].label, Find(Rows(2, Version::V1045, "01.02.2019"), "7")->label);
    for (const TableRow &r : s2) EXPECT_EQ(r.weight, "") << r.number;
}

TEST(Form0409122, VersionsAndDatesEachDirection) {
    const std::string v0 = test::LoadCase("0409122/report-v0-2016.txt").input;  // dated 01.01.2016
    const std::string v1 = test::LoadCase("0409122/report-v1.txt").input;       // dated 01.02.2019
    const std::string xml0 = test::LoadCase("0409122/regulator-v0.xml").input;  // dated 2016-07-01
    const std::string xml1 = test::LoadCase("0409122/regulator-v1.xml").input;
    const char *dates = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
    const char *xmlDates = "в XML-file несовпадение версии МетаДанных и даты отчетности";
    const char *xmlRefusal = "версии МетаДанных<>urn:cbr-ru:rep0409122:v0.1.4.2 и <> v1.0.4.5";
    const test::Outcome cases[] = {
        {v0, "0", ""},
        {ReplaceFirst(v0, "KUN 01.01.2016", "KUN 31.12.2015"), "-1", dates},
        {v1, "0", ""},
        {ReplaceFirst(v1, "KUN 01.02.2019", "KUN 31.01.2019"), "-1", dates},
        {ReplaceFirst(v1, "v1.0.4.5", "v1.0.4.6"), "-1", "в Quarn-file отсутствует версия МетаДанных"},
        {ReplaceFirst(xml0, "ОтчДата=\"2016-07-01\"", "ОтчДата=\"2016-02-01\""), "0", ""},
        {ReplaceFirst(xml0, "ОтчДата=\"2016-07-01\"", "ОтчДата=\"2016-01-31\""), "-1", xmlDates},
        // v1.0.4.5 has no date rule this way.
        {ReplaceFirst(xml1, "ОтчДата=\"2019-03-01\"", "ОтчДата=\"2010-01-01\""), "0", ""},
        {ReplaceFirst(xml1, "v1.0.4.5", "v1.0.4.6"), "-1", xmlRefusal},
        // The namespace is xmlns's value, not another attribute's.
        {ReplaceFirst(xml1, "xmlns=\"urn:cbr-ru:rep0409122:v1.0.4.5\"",
                      "В=\"urn:cbr-ru:rep0409122:v1.0.4.5\" xmlns=\"urn:x\""),
         "-1", xmlRefusal},
    };
    test::ExpectOutcomes(cases);
    // The tables follow the report date: without one nothing is written.
    const Conversion undated = test::RunConversion(ReplaceFirst(xml1, "ОтчДата=\"2019-03-01\"", "ОтчДата=\"\""));
    // The failure has its own code, -2222, unlike the -1 of a refused version or date.
    EXPECT_EQ(undated.code, "-2222");
    EXPECT_EQ(undated.result, "");
}

// A report as XML to text writes it, its section-1 weighted values whole,
// comes back whole from text to XML to text.
TEST(Form0409122, WholeReportComesBackWhole) {
    const char *date = "01.03.2018";
    std::string sections;
    for (int section : {1, 2, 3}) {
        const auto rows = SectionRows(section, Version::V0142, ParseDate(date));
        sections += "BEGIN_FORM F122M" + std::string(section == 1 ? "" : std::to_string(section)) + " FULL\r\n";
        for (const char *currency : {"840", "978"}) {
            for (std::size_t k = 1; k <= rows.size(); ++k) {
                const TableRow &r = rows[k - 1];
                const std::string value = std::to_string(10 * k);
                // The currency stands only on the first row of its block; the rows after it leave
                // the field empty.
                const std::string head = "\"" + std::string(r.number) + "\",\"" + std::string(r.label) + "\",\"" +
                                         (k == 1 ? currency : "") + "\",\"" + value + "\",";
                // Section 2 has no weight or weighted value, so its rows have seven fields against
                // nine in the others.
                if (section == 2) {
                    sections += head + "\"1\",\"" + std::to_string(k) + "\",\"\"\r\n";
                    continue;
                }
                // The last row of section 1 carries four decimals, to show that a fraction
                // survives the trip.
                const std::string weighted = section == 1 && k == rows.size() ? "105.1234" : value;
                sections += head + "\"" + std::string(r.weight) + "\",\"" + weighted + "\",\"1\",\"" +
                            std::to_string(k) + "\",\"\"\r\n";
            }
        }
        sections += "END_FORM F122M" + std::string(section == 1 ? "" : std::to_string(section)) + " 0\r\n";
    }
    const std::string report =
        test::QuarnReport("KUN", "0409122", "urn:cbr-ru:rep0409122:v0.1.4.2", sections, date);
    // Text to XML and back to text.
    auto trip = [](const std::string &text) {
        test::Trip t;
        test::ThereAndBack(text, t);
        return t.back;
    };
    auto data = [](const std::string &text) { return test::DataSections(test::ReadQuarnSections(text)); };
    // The first trip lays the report out as XML to text writes it.
    const std::string laidOut = trip(report);
    // The first trip changes the layout, for example 30 becomes 30.0000, so the second trip is
    // compared with this result and not with the built text.
    const test::QuarnSections first = data(laidOut);
    ASSERT_EQ(first.at("F122M").size(), 2 * 159u);
    EXPECT_EQ(first.at("F122M")[2], (test::QuarnRow{"1.1.1", "", "", "30", "1.00", "30.0000", "1", "3", ""}));
    EXPECT_EQ(first.at("F122M")[0][3], "");  // row 1 carries its weighted value alone
    // Index 158 is the last of the 159 rows of the first currency.
    EXPECT_EQ(first.at("F122M")[158][5], "105.1234");
    // Sections 2 and 3 are grouped by 15 and 31 lines: the second currency comes back whole.
    ASSERT_EQ(first.at("F122M2").size(), 2 * 15u);
    EXPECT_EQ(first.at("F122M2")[15], (test::QuarnRow{"1", "Величина ВЛА-1 скорр", "978", "10", "1", "1", ""}));
    ASSERT_EQ(first.at("F122M3").size(), 2 * 31u);
    // Index 31 is the first row of the second currency. Unlike row 1 of section 1, it keeps its
    // plain value, and its weighted value gets no added decimals.
    const test::QuarnRow &inflow = first.at("F122M3")[31];
    EXPECT_EQ(V({inflow[0], inflow[2], inflow[3], inflow[5]}), (V{"1", "978", "10", "10"}));
    EXPECT_EQ(data(trip(laidOut)), first);
}

}  // namespace
}  // namespace quarnxml::form0409122
