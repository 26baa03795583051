#include <gtest/gtest.h>

#include <string>

#include "forms/shared/revised_rows.h"

namespace quarnxml {
namespace {

struct Row {
    std::string_view code;
    int value = 0;
};

template <std::size_t N>
std::string Codes(const std::array<Row, N> &rows) {
    std::string out;
    for (const Row &r : rows) out += std::string(r.code) + (r.value ? "=" + std::to_string(r.value) : "") + " ";
    return out;
}

constexpr Row kEarlier[] = {{"1"}, {"1.1"}, {"2"}, {"2.1"}, {"2.2"}, {"3"}};

// Each change finds its row by code and keeps the rows around it in order;
// changes chain, each on what the one before made.
TEST(RevisedRows, EachChangeKeepsTheOtherRowsInOrder) {
    constexpr auto kBefore = Revised(kEarlier).Before("1", {{"0"}}).rows;
    constexpr auto kAfter = Revised(kEarlier).After("3", {{"4"}, {"5"}}).rows;
    constexpr auto kAppended = Revised(kEarlier).Append({{"4"}}).rows;
    constexpr auto kReplaced = Revised(kEarlier).Replace<2>("2.1", {{"2.1", 7}}).rows;
    constexpr auto kInserted = Revised(kEarlier).Replace<0>("2", {{"1.2"}}).rows;
    constexpr auto kDropped = Revised(kEarlier).Drop<3>("2").rows;
    constexpr auto kWithout = Revised(kEarlier).Without({"3", "1.1"}).rows;
    constexpr auto kChanged = Revised(kEarlier).Changed("2.2", [](Row r) { return Row{r.code, 9}; }).rows;
    constexpr auto kChain = Revised(kEarlier).Drop<1>("1.1").After("1", {{"1.1", 1}}).Without({"2.2"}).rows;
    static_assert(kBefore.size() == 7 && kAfter.size() == 8 && kDropped.size() == 3 && kWithout.size() == 4);
    EXPECT_EQ(Codes(kBefore), "0 1 1.1 2 2.1 2.2 3 ");
    EXPECT_EQ(Codes(kAfter), "1 1.1 2 2.1 2.2 3 4 5 ");
    EXPECT_EQ(Codes(kAppended), "1 1.1 2 2.1 2.2 3 4 ");
    EXPECT_EQ(Codes(kReplaced), "1 1.1 2 2.1=7 3 ");
    EXPECT_EQ(Codes(kInserted), "1 1.1 1.2 2 2.1 2.2 3 ");
    EXPECT_EQ(Codes(kDropped), "1 1.1 3 ");
    EXPECT_EQ(Codes(kWithout), "1 2 2.1 2.2 ");
    EXPECT_EQ(Codes(kChanged), "1 1.1 2 2.1 2.2=9 3=9 ");
    EXPECT_EQ(Codes(kChain), "1 1.1=1 2 2.1 3 ");
}

// A run of numbered rows carries each number's own text, past the digits'
// boundaries too, and joins a table where it is appended.
TEST(RevisedRows, NumberedRowsCountOnAcrossDigits) {
    constexpr auto kRun = Numbered<Row, 8, 11>().rows;
    constexpr auto kJoined = Revised(kEarlier).Drop<1>("3").Append(Numbered<Row, 3, 4>()).After("4", {{"4.1"}}).rows;
    static_assert(kRun.size() == 4 && Numbered<Row, 99, 101>().rows[2].code == "101");
    EXPECT_EQ(Codes(kRun), "8 9 10 11 ");
    EXPECT_EQ(Codes(Numbered<Row, 0, 0>().rows), "0 ");
    EXPECT_EQ(Codes(kJoined), "1 1.1 2 2.1 2.2 3 4 4.1 ");
}

}  // namespace
}  // namespace quarnxml
