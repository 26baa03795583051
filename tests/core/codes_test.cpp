/*
 * Tests the choice of codes by a date against their bounds, and the check that returns a fit row
 * code or throws EExternalException.
 */
#include "core/codes.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/form.h"

namespace quarnxml {
namespace {

TEST(DatedCodes, EachKindOfDateAtItsEdges) {
    constexpr platform::Date d = Dotted("01.04.2019");
    // The dated entries share d, so only the kind of bound tells them apart; results keep this
    // order.
    constexpr DatedCode kList[] = {
        {"1"},
        {"after", DatedFrom::After, d},
        {"from", DatedFrom::From, d},
        {"upto", DatedFrom::UpTo, d},
        {"before", DatedFrom::Before, d},
        {"never", DatedFrom::Never, d},
    };
    using V = std::vector<std::string_view>;
    EXPECT_EQ(CodesAt(kList, Dotted("31.03.2019")), (V{"1", "upto", "before"}));
    // On 01.04.2019 itself only the inclusive bounds hold: "from" and "upto" stay, "after" and
    // "before" drop out.
    EXPECT_EQ(CodesAt(kList, d), (V{"1", "from", "upto"}));
    EXPECT_EQ(CodesAt(kList, Dotted("02.04.2019")), (V{"1", "after", "from"}));
}

TEST(RowCodes, ACodeFitForAnElementNameOrARefusal) {
    for (const char *code : {"1", "1.2.3", "2-а", "А_1", "Ёё", "x-y_z.0"}) EXPECT_EQ(CheckedRowCode(code), code);
    for (const char *code : {"", "1 2", "1\"", "<1>", "1&2", "1/2", "\x01"}) {
        try {
            CheckedRowCode(code);
            ADD_FAILURE() << code;
        } catch (const EExternalException &e) {
            // The message ends with the refused code unchanged, so for "" it ends in a blank.
            EXPECT_EQ(e.what(), "в Quarn-file недопустимый код строки " + std::string(code));
        }
    }
}

}  // namespace
}  // namespace quarnxml
