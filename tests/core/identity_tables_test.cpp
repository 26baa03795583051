#include <gtest/gtest.h>

#include "core/bounded_table.h"
#include "core/identity.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

struct Identity {
    std::string code, sod, root, id;
    bool operator==(const Identity &) const = default;
};

Identity Of(const Context &ctx) {
    return {ctx.CurrentFormCode, ctx.CurrentSodName, ctx.CurrentRootElement, ctx.CurrentDataId};
}

Context Earlier() {
    Context ctx = test::MakeContext();
    ctx.CurrentFormCode = "OLD";
    ctx.CurrentSodName = "SOD_LD";
    ctx.CurrentRootElement = "ФOLD";
    return ctx;
}

TEST(IdentitySetters, SetOrKeepTheCodeByShape) {
    struct Case {
        const char *what;
        const IdentitySetter &setter;
        int key;
        const char *arg;
        Identity expected;
    } cases[] = {
        {"code accepted", SetFormIdentity24, 0, "KME", {"KME", "SOD_ME", "Ф0409024", "1"}},
        {"code not accepted", SetFormIdentity24, 0, "FME", {"OLD", "SOD_LD", "Ф0409024", "1"}},
        {"two-letter code", SetFormIdentity501, 501, "", {"K8", "SOD_8", "Ф0409501", "1"}},
        {"fixed KK", SetFormIdentity302, 0, "", {"KK", "SOD_K", "Ф0409302", "1"}},
        {"155 other key", SetFormIdentity155, 1551, "", {"KBL", "SOD_BL", "Ф0409155", "1"}},
        {"155 any key", SetFormIdentity155, 7, "", {"KBL", "SOD_BL", "Ф0409155", "1"}},
        {"155 own key", SetFormIdentity155, 155, "", {"KLE", "SOD_LE", "Ф0409155", "1"}},
        {"157 unknown key", SetFormIdentity157, 7, "", {"OLD", "SOD_LD", "ФOLD", "1"}},
        {"157 variant", SetFormIdentity157, 1571, "", {"KEM", "SOD_EM", "Ф0409157", "1"}},
        {"202 mark X", SetFormIdentity202, 0, "X", {"OLD", "SOD_LD", "Ф0409202", "1"}},
        {"202 no mark", SetFormIdentity202, 0, "", {"GIH", "SOD_IH", "Ф0409202", "1"}},
        {"202 mark K", SetFormIdentity202, 0, "K", {"GJH", "SOD_JH", "Ф0409202", "1"}},
        {"706 own key", SetFormIdentity706, 706, "", {"KCP", "SOD_CP", "Ф0409706", "1"}},
        {"706 other key", SetFormIdentity706, 707, "", {"OLD", "SOD_LD", "Ф0409706", "1"}},
        {"634 with 800I code", SetFormIdentity634, 8002, "KOH", {"OLD", "SOD_LD", "Ф0409634", "1"}},
        {"UP1 second", SetFormIdentity5555B, 5555, "", {"KBJ", "SOD_BJ", "ФUP1", "1"}},
    };
    for (const auto &c : cases) {
        Context ctx = Earlier();
        ctx.FormKey = c.key;
        c.setter(ctx, c.arg);
        EXPECT_EQ(Of(ctx), c.expected) << c.what;
    }
}

TEST(IdentitySetters, EveryMemberIsWellFormed) {
    for (const IdentitySetter *s : kAllIdentitySetters) {
        EXPECT_TRUE(s->root.starts_with("Ф")) << s->root;
        if (s->shape == IdentityShape::Fixed) {
            EXPECT_FALSE(s->codes[0].empty()) << s->root;
        }
        Context ctx = Earlier();
        (*s)(ctx, s->codes[0]);
        EXPECT_EQ(ctx.CurrentDataId, "1");
    }
}

TEST(BoundedTables, RefuseWritesPastTheirCapacity) {
    RowTable5 rows("RowTable");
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
