/*
 * Checks the helpers that cut lines of quoted values, group and order items by key, fill empty
 * values from above and select lines by marks. Parsed lines feed the tests of values, filling and
 * marks, while the key test works on plain strings. Each test builds its own data, so they can run
 * in any order.
 */
#include "forms/shared/shapes.h"

#include <gtest/gtest.h>

#include "core/text.h"

namespace quarnxml {
namespace {

TEST(Shapes, LineValuesAreTheQuotedValues) {
    for (const char *line : {"\"a\",\"b\",\"\",\"c d\"", "  \"1\" , \" 2 \",\"3", "", "no quotes", "\"\"",
                             "\"x\",\"&amp;\",\"y\"  "}) {
        const SectionLine l = ParseSectionLine(line);
        // Values count from 1, and index 0 reads as empty. Running to 6 goes past the last value
        // of every line here.
        for (int k = 0; k <= 6; ++k) EXPECT_EQ(l[k], k == 0 ? "" : QuotedValue(line, k)) << line << " " << k;
    }
}

TEST(Shapes, KeysAreToldApartExactlyAndComeInTextOrder) {
    const std::string keys[] = {"2", "visa", "10", "", "VISA", "2", "1"};
    const std::vector<KeyGroup> groups = GroupByKey(keys);
    std::vector<std::string> order;
    for (const KeyGroup &g : groups) order.push_back(g.key);
    // Not byte order, which would put "VISA" before "visa".
    EXPECT_EQ(order, (std::vector<std::string>{"", "1", "10", "2", "visa", "VISA"}));
    EXPECT_EQ(groups[3].members, (std::vector<std::size_t>{0, 5}));
    EXPECT_EQ(GroupByKey(keys, true).front().key, "1");

    // Items ordered by their keys' place, items of one key in their order.
    std::vector<std::size_t> items = {5, 4, 0, 2, 1};
    // The ranks of items 5, 4, 0, 2, 1 are 3, 5, 3, 2, 4. Items 5 and 0 tie on key "2" and stay as
    // they came.
    OrderByRank(items, GroupRanks(groups, std::size(keys)));
    EXPECT_EQ(items, (std::vector<std::size_t>{2, 5, 0, 1, 4}));
}

TEST(Shapes, FillDownTakesTheFilledValueAbove) {
    std::vector<SectionLine> lines = {ParseSectionLine("\"\",\"a\""), ParseSectionLine("\"1\",\"\""),
                                      ParseSectionLine("\"\""), ParseSectionLine("\"\",\"b\"")};
    FillDown(lines, 1);
    FillDown(lines, 2);
    EXPECT_EQ(lines[0][1], "");
    EXPECT_EQ(lines[2][1], "1");
    EXPECT_EQ(lines[3][1], "1");
    // This line was given one value only; its second is "a" from the first line, handed down
    // through the empty one between.
    EXPECT_EQ(lines[2][2], "a");
    EXPECT_EQ(lines[3][2], "b");
}

TEST(Shapes, EndMarksAreOnlyTheLineLastValues) {
    // The marks open with the quote and comma closing an earlier value, so a line starting with
    // "A" fails; they end inside the value that must be last.
    constexpr Selector further{.marks = {R"(","A","2",")"}, .marksEnd = true};
    constexpr Selector closed{.marks = {R"(","S","1","")", R"(","P","0")"}, .marksEnd = true};
    constexpr Selector anywhere{.marks = {R"(","A","2",")"}};
    const struct {
        const char *line;
        bool further, closed, anywhere;
    } cases[] = {
        {R"("1","x","A","2","0")", true, false, true},
        {R"("1","x","A","2","")", true, false, true},
        {R"("1","A","2","x","S","1","")", false, true, true},
        {R"("1","A","2","x","P","0")", false, true, true},
        {R"("1","x","A","2")", false, false, false},
        {R"("A","2","0","1")", false, false, false},
        {R"("S","1","","")", false, false, false},
        {R"("S","1")", false, false, false},
        {R"("S","1","")", false, false, false},
        {R"("2","0")", false, false, false},
    };
    for (const auto &c : cases) {
        const SectionLine l = ParseSectionLine(c.line);
        EXPECT_EQ(further.Selects(l), c.further) << c.line;
        EXPECT_EQ(closed.Selects(l), c.closed) << c.line;
        EXPECT_EQ(anywhere.Selects(l), c.anywhere) << c.line;
    }
}

}  // namespace
}  // namespace quarnxml
