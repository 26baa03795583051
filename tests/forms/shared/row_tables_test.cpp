// The fixed row tables: their sizes and the order of their numbers.
#include <gtest/gtest.h>

#include "forms/0409155/rows.h"
#include "forms/0409354/rows.h"

namespace quarnxml {
namespace {

// The result holds views, not copies, so the row tables must outlive it.
std::vector<std::string_view> Numbers(std::span<const LabelledRow> rows) { return RowNumbers(rows); }

TEST(RowTables, HoldTheFormsRowsInTheirOrder) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(Numbers(form0409155::Section1RowsV0()),
              (V{"1", "1.1", "2", "2.1", "3", "3.1", "4", "4.1", "5", "5.1", "6", "6.1", "7", "7.1", "7.2", "7.3"}));
    const V v1 = Numbers(form0409155::Section1RowsV1());
    // Fatal on a mismatch, because the iterator offsets below would run outside a shorter vector.
    ASSERT_EQ(v1.size(), 35u);
    // The end is exclusive: indexes 6 to 13, the eight rows "3.2" to "3.9".
    EXPECT_EQ(V(v1.begin() + 6, v1.begin() + 14), (V{"3.2", "3.3", "3.4", "3.5", "3.6", "3.7", "3.8", "3.9"}));
    EXPECT_EQ(V(v1.end() - 4, v1.end()), (V{"7.2.8", "7.3", "7.4", "7.5"}));
    const V section2{"1",   "1.1", "1.2", "1.3", "1.4", "1.5", "2",   "2.1", "2.2", "2.3", "2.4", "2.5", "3", "3.1",
                     "3.2", "3.3", "3.4", "3.5", "4",   "4.1", "4.2", "4.3", "4.4", "4.5", "4.6", "4.7", "5"};
    EXPECT_EQ(Numbers(form0409155::Section2RowsV1()), section2);
    EXPECT_EQ(Numbers(form0409155::Section2RowsV0()), section2);
    // The versions differ in the labels of the four group rows alone.
    int differ = 0;
    // Rows are paired by index, which works because both versions were just compared with the same
    // list of 27 numbers.
    for (std::size_t i = 0; i < section2.size(); ++i)
        differ += form0409155::Section2RowsV1()[i].label != form0409155::Section2RowsV0()[i].label;
    EXPECT_EQ(differ, 4);

    const V measures = Numbers(form0409354::MeasureRows());
    ASSERT_EQ(measures.size(), 30u);
    // "1.10" stands behind "1.9" and before "2": the order is the table's own, not that of the
    // numbers as text, which would put "1.10" ahead of "1.2".
    EXPECT_EQ(V(measures.begin(), measures.begin() + 12),
              (V{"1", "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "1.10", "2"}));
    EXPECT_EQ(V(measures.end() - 4, measures.end()), (V{"3.3", "4", "5", "6"}));
    // The test for an empty label must come first, since front() and back() are undefined on an
    // empty view.
    for (auto rows : {form0409155::Section1RowsV1(), form0409155::Section1RowsV0(), form0409354::MeasureRows()})
        for (const LabelledRow &r : rows)
            EXPECT_FALSE(r.label.empty() || r.label.front() == ' ' || r.label.back() == ' ') << r.number;
}

}  // namespace
}  // namespace quarnxml
