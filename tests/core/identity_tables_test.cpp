/*
 * Checks how a form's code, section name, root element and data id are settled in a Context, and
 * how bounded tables act at their limits. A context is filled with recognisable old values,
 * SetIdentity is applied with a descriptor, a form key and an argument, and the four fields are
 * compared together, so a field wrongly kept or overwritten shows up. OwnCodes is then asked which
 * codes belong to a key. The table test stands apart and writes once more after a table is full.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/bounded_table.h"
#include "core/identity.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

struct Identity {
    std::string code, sod, root, id;
    bool operator==(const Identity &) const = default;
};

Identity Of(const Context &ctx) {
    return {ctx.CurrentFormCode, ctx.CurrentSodName, ctx.CurrentRootElement, ctx.CurrentDataId};
}

// Old values differ from those the descriptors set, so a row that expects OLD, SOD_LD or ФOLD back
// proves the field was left alone.
Context Earlier() {
    Context ctx = test::MakeContext();
    ctx.CurrentFormCode = "OLD";
    ctx.CurrentSodName = "SOD_LD";
    ctx.CurrentRootElement = "ФOLD";
    return ctx;
}

// Code and root element are decided apart: 202 with mark X keeps OLD yet takes Ф0409202, while 157
// under key 7 changes nothing. The section name is SOD_ plus the code without its first letter, so
// KME gives SOD_ME and K8 gives SOD_8.
TEST(FormIdentities, SetOrKeepTheCodeByKind) {
    struct Case {
        const char *what;
        std::int32_t of;  // the key whose descriptor's identity is set
        int key;
        const char *arg;
        Identity expected;
    } cases[] = {
        {"code accepted", 24, 0, "KME", {"KME", "SOD_ME", "Ф0409024", "1"}},
        {"code not accepted", 24, 0, "FME", {"OLD", "SOD_LD", "Ф0409024", "1"}},
        {"every letter accepted", 707, 0, "GOO", {"GOO", "SOD_OO", "Ф0409707", "1"}},
        {"a sibling's code accepted", 1171, 0, "KBK", {"KBK", "SOD_BK", "Ф0409117", "1"}},
        {"two-letter code", 5011, 501, "", {"K8", "SOD_8", "Ф0409501", "1"}},
        {"fixed KK", 302, 0, "", {"KK", "SOD_K", "Ф0409302", "1"}},
        {"fixed under G", 119, 0, "KIP", {"GIP", "SOD_IP", "Ф0409119", "1"}},
        {"155 other key", 155, 1551, "", {"KBL", "SOD_BL", "Ф0409155", "1"}},
        {"155 any key", 155, 7, "", {"KBL", "SOD_BL", "Ф0409155", "1"}},
        {"155 own key", 1551, 155, "", {"KLE", "SOD_LE", "Ф0409155", "1"}},
        {"157 unknown key", 157, 7, "", {"OLD", "SOD_LD", "ФOLD", "1"}},
        {"157 variant", 157, 1571, "", {"KEM", "SOD_EM", "Ф0409157", "1"}},
        {"202 mark X", 202, 0, "X", {"OLD", "SOD_LD", "Ф0409202", "1"}},
        {"202 no mark", 202, 0, "", {"GIH", "SOD_IH", "Ф0409202", "1"}},
        {"202 mark K", 202, 0, "K", {"GJH", "SOD_JH", "Ф0409202", "1"}},
        {"706 own key", 706, 706, "", {"KCP", "SOD_CP", "Ф0409706", "1"}},
        {"706 other key", 706, 707, "", {"OLD", "SOD_LD", "Ф0409706", "1"}},
        {"UP5A sets UP4's code", 4449, 4449, "KGJ", {"KGJ", "SOD_GJ", "ФUP4", "1"}},
    };
    for (const auto &c : cases) {
        Context ctx = Earlier();
        ctx.FormKey = c.key;
        SetIdentity(ctx, test::IdentityOf(c.of), c.arg);
        EXPECT_EQ(Of(ctx), c.expected) << c.what;
    }
}

// Each variant's rows of the code table: a ByKey variant owns its key's code.
TEST(FormIdentities, OwnCodesByKind) {
    // Owning a code differs from setting one: 4449 owns none here, yet its descriptor sets KGJ in
    // the test above.
    struct Case {
        std::int32_t key;
        std::vector<std::string_view> codes;
    } cases[] = {
        {302, {"KK"}}, {818, {"KTM", "KWO"}}, {1172, {"KKR"}}, {6033, {"KTJ"}},
        {1551, {"KBL"}}, {4449, {}}, {202, {"GIH", "GJH"}}, {119, {"KIP"}},
    };
    for (const Case &c : cases) {
        const std::span<const std::string_view> own = OwnCodes(test::IdentityOf(c.key), c.key);
        EXPECT_EQ(std::vector<std::string_view>(own.begin(), own.end()), c.codes) << c.key;
    }
    // F and G codes share a row, a K code does not match it, and an empty code belongs to no row.
    EXPECT_TRUE(IsCodeOfRow("FEA", "GEA"));
    EXPECT_FALSE(IsCodeOfRow("KEA", "GEA"));
    EXPECT_FALSE(IsCodeOfRow("", "GEA"));
}

TEST(BoundedTables, RefuseWritesPastTheirCapacity) {
    RowTable5 rows("RowTable");
    // Entries count from 1. Writing the last slot through At raises the count to 10000 at once, so
    // the next Add is the first one over capacity.
    rows.At(10000)[0] = "last";
    EXPECT_EQ(rows.Count(), 10000);
    EXPECT_EQ(rows[10000][0], "last");
    EXPECT_EQ(rows[10001][0], "");  // a read past the filled count is empty
    try {
        rows.Add({});
        ADD_FAILURE();
    } catch (const ECapacityError &e) {
        EXPECT_STREQ(e.what(), "RowTable: the table holds at most 10000 entries");
    }
    TextTable1000 codes("CodeList");
    for (int i = 0; i < 1000; ++i) codes.Add("x");
    EXPECT_THROW(codes.Add("y"), ECapacityError);
    EXPECT_EQ(codes[1001], "");
}

}  // namespace
}  // namespace quarnxml
