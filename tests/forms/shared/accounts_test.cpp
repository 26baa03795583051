#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "forms/shared/accounts_layout.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

using namespace accounts;

// The layout holds the form's rows and columns: 68 rows, 60 of them with a
// code, 58 written to XML; 52 older rows, 44 with a code; 20 columns at
// values 3 to 22.
TEST(AccountsLayout, HoldsTheRowsAndColumnsOfTheForms) {
    ASSERT_EQ(Rows().size(), 68u);
    ASSERT_EQ(OlderRows().size(), 52u);
    ASSERT_EQ(Columns().size(), 20u);
    auto coded = [](std::span<const LayoutRow> rows) {
        return std::count_if(rows.begin(), rows.end(), [](const LayoutRow &r) { return !r.code.empty(); });
    };
    EXPECT_EQ(coded(Rows()), 60);
    EXPECT_EQ(coded(OlderRows()), 44);
    EXPECT_EQ(std::count_if(Rows().begin(), Rows().end(), [](const LayoutRow &r) { return Accepted(r.code); }), 58);
    for (const char *heading : {"4.1", "4.2", "", "23"}) EXPECT_FALSE(Accepted(heading)) << heading;
    for (const char *code : {"1", "4.1.1", "4.2.2", "22.5"}) EXPECT_TRUE(Accepted(code)) << code;

    EXPECT_EQ(Rows().front().label, "40101");
    EXPECT_EQ(Rows()[2].label, "с признаком ~^3~^");
    EXPECT_EQ(Rows().back().code, "22.5");
    EXPECT_EQ(OlderRows()[9].code, "4.3");
    EXPECT_EQ(OlderRows().back().code, kOlderOtherAccounts);
    EXPECT_EQ(Columns().front().name, "МинфинРФРуб");
    EXPECT_EQ(Columns()[kColumnsOlder - 1].name, "ИныеЮрЛицаИнВал");
    EXPECT_EQ(Columns().back().name, "ОргУпрГосВбФИнВал");
    EXPECT_EQ(Columns().back().value, 22);
}

// An element's attribute text is read as at most 100 pairs, the text after
// its last value counting as one; past that the reader fails.
TEST(AccountsTable, XmlToTextReadsAtMost100AttributePairsOfAnElement) {
    const std::string xml = test::LoadCase("0409906/regulator.xml").input;
    auto withAttributes = [&](int n) {
        std::string attrs;
        for (int i = 1; i <= n; ++i) attrs += " A" + std::to_string(i) + "=\"1\"";
        return test::ReplaceFirst(xml, "<_3 />", "<_3" + attrs + " />");
    };
    const test::Outcome cases[] = {
        {withAttributes(100), "0", ""},
        {withAttributes(101), "-2222", "AttrPairs: the table holds at most 200 entries"},
    };
    test::ExpectOutcomes(cases);
}

}  // namespace
}  // namespace quarnxml
