#include "forms/shared/shapes.h"

#include <gtest/gtest.h>

#include "core/text.h"

namespace quarnxml {
namespace {

TEST(Shapes, LineValuesAreTheQuotedValues) {
    for (const char *line : {"\"a\",\"b\",\"\",\"c d\"", "  \"1\" , \" 2 \",\"3", "", "no quotes", "\"\"",
                             "\"x\",\"&amp;\",\"y\"  "}) {
        const SectionLine l = ParseSectionLine(line);
        for (int k = 0; k <= 6; ++k) EXPECT_EQ(l[k], k == 0 ? "" : QuotedValue(line, k)) << line << " " << k;
    }
}

TEST(Shapes, KeysAreToldApartExactlyAndComeInTextOrder) {
    const std::string keys[] = {"2", "visa", "10", "", "VISA", "2", "1"};
    const std::vector<KeyGroup> groups = GroupByKey(keys);
    std::vector<std::string> order;
    for (const KeyGroup &g : groups) order.push_back(g.key);
    EXPECT_EQ(order, (std::vector<std::string>{"", "1", "10", "2", "visa", "VISA"}));
    EXPECT_EQ(groups[3].members, (std::vector<std::size_t>{0, 5}));
    EXPECT_EQ(GroupByKey(keys, true).front().key, "1");

    // Items ordered by their keys' place, items of one key in their order.
    std::vector<std::size_t> items = {5, 4, 0, 2, 1};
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
    EXPECT_EQ(lines[2][2], "a");
    EXPECT_EQ(lines[3][2], "b");
}

}  // namespace
}  // namespace quarnxml
