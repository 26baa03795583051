/*
 * Holds the symbol table to fixed facts: its size, its first and last codes, how many rows have
 * each set of columns, and which codes stand next to each other. Both tests compare the rows from
 * SymbolTable() with literals, so a change to the table's content or order has to be matched here.
 * The second test indexes rows by code, which relies on the codes being unique, as the first test
 * checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "forms/0409102/symbol_table.h"

namespace quarnxml::form0409102 {
namespace {

TEST(SymbolTable, CountsAndColumnsMatchTheForm) {
    const auto rows = SymbolTable();
    ASSERT_EQ(rows.size(), 1765u);
    EXPECT_EQ(rows.front().code, "11101");
    EXPECT_EQ(rows.back().code, "81202");

    // All three columns, rubles and total, total only; no other combination.
    std::map<std::string, int> kinds;
    std::set<std::string_view> codes;
    for (const SymbolRow &r : rows) {
        kinds[std::string(r.rub ? "R" : "-") + (r.inv ? "I" : "-") + (r.itogo ? "T" : "-")]++;
        // insert().second is false for a code already in the set, so a repeat is reported by name.
        EXPECT_TRUE(codes.insert(r.code).second) << r.code << " twice";
        EXPECT_EQ(r.code.size(), 5u) << r.code;
        EXPECT_EQ(r.code.find_first_not_of("0123456789"), std::string_view::npos) << r.code;
    }
    // The three counts add up to the 1765 rows; a row with another mix of flags would add a key
    // and break the equality.
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"RIT", 1148}, {"R-T", 609}, {"--T", 8}}));
}

TEST(SymbolTable, OrderIsTheFormsNotNumeric) {
    const auto rows = SymbolTable();
    std::map<std::string_view, std::size_t> at;
    for (std::size_t i = 0; i < rows.size(); ++i) at[rows[i].code] = i;
    // Each pair stands one right after the other.
    const std::pair<std::string_view, std::string_view> adjacent[] = {
        {"11120", "11100"}, {"11100", "11201"}, {"11800", "11000"}, {"16000", "10001"},
        {"10004", "29999"}, {"29999", "01000"}, {"29000", "10002"}, {"48000", "10004"},
    };
    for (const auto &[first, next] : adjacent) {
        // operator[] on a missing code would insert it with index 0 and compare a wrong place, so
        // presence is asserted first.
        ASSERT_TRUE(at.contains(first) && at.contains(next)) << first << " " << next;
        EXPECT_EQ(at[first] + 1, at[next]) << next << " does not follow " << first;
    }
    // Rows of one kind of columns, by code: the table's exceptions and its edges.
    struct Columns {
        std::string_view code;
        bool rub, inv, itogo;
    };
    const Columns spot[] = {
        {"14000", true, true, true},    {"15101", true, false, true},  {"01000", false, false, true},
        {"27000", true, true, true},    {"28502", true, true, true},   {"28503", true, false, true},
        {"61102", false, false, true},  {"71101", true, false, true},  {"50000", true, false, true},
        {"81101", false, false, true},  {"19999", true, true, true},   {"10003", true, true, true},
    };
    for (const Columns &c : spot) {
        ASSERT_TRUE(at.contains(c.code)) << c.code;
        const SymbolRow &r = rows[at[c.code]];
        EXPECT_EQ(r.rub, c.rub) << c.code;
        EXPECT_EQ(r.inv, c.inv) << c.code;
        EXPECT_EQ(r.itogo, c.itogo) << c.code;
    }
}

}  // namespace
}  // namespace quarnxml::form0409102
