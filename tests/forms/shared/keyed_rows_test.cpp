#include <gtest/gtest.h>

#include "forms/shared/keyed_rows.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

// A row's elements open with its number in the key attribute: row "1" is not
// row "1.1" nor "10", a key that does not come first does not count, a blank
// before it does not matter, and a text is no element.
TEST(KeyedRowScan, FindsEachRowsElementsByTheirNumberWhereverItStands) {
    Context ctx = test::MakeContext();
    const char *path = "ФДР";
    int n = 0;
    for (auto [p, attrs, text] : std::initializer_list<std::tuple<const char *, const char *, const char *>>{
             {path, "N=\"1.1\" A=\"x\"", ""},
             {path, "N=\"1\" A=\"y\"", ""},
             {path, "N=\"1\" A=\"y\"", "a text"},
             {path, "A=\"z\" N=\"1\"", ""},
             {path, "  N=\"10\"", ""},
             {"ФДРX", "N=\"1\"", ""},
             {path, "N=\"1\"", ""},
             {path, "NN=\"1\"", ""},
         })
        ctx.XmlNodes.Add({.num = ++n, .tagb = p, .comm = attrs, .uzel = text});
    const std::string_view numbers[] = {"1", "1.1", "2", "10"};
    EXPECT_EQ(KeyedRowRecords(ctx, path, "N", numbers), (std::vector<std::vector<int>>{{2, 4, 7}, {1}, {}, {5}}));
}

}  // namespace
}  // namespace quarnxml
