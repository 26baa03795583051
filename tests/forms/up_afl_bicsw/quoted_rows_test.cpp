#include "forms/up_afl_bicsw/quoted_rows.h"

#include <gtest/gtest.h>

#include "core/dates.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

// Every rule on one element.
constexpr QuotedAttr kRules[] = {
    Copy("A", 1),                            // always, "" too
    Copy("F", 2).Filled(),                   // not when ""
    Copy("Z", 3).Filled("0"),                // not when "" or "0"
    Copy("I", 4).If(1, "ИИ"),                // when value 1 is "ИИ"
    Copy("D", 5).AsDate(),                   // a date, always
    Copy("J", 6).JoinedWith(7),              // two values in one pair of quotes
    Copy("N", 2).OnLine(1).Filled(),         // from the first further line
    Copy("B", 3).InSecondVariant().Filled(),  // only in the second variant
};
constexpr QuotedElement kElement{"<Э", kRules, "></Э>"};

TEST(QuotedRows, EachRuleOfTheTable) {
    struct Case {
        const char *line;
        const char *further;  // nullptr: none
        bool second;
        const char *row;
    } cases[] = {
        {R"("ИИ","x","5","и","14.03.2019","ABCDEFGH","XYZ")", R"("","n")", false,
         R"(<Э A="ИИ" F="x" Z="5" I="и" D="2019-03-14" J="ABCDEFGHXYZ" N="n"></Э>)"},
        {R"("01","","0","и","","","")", nullptr, false, R"(<Э A="01" D="" J=""></Э>)"},
        {R"("01"," ","7","и","31.12.2019","A","")", R"("","")", true,
         R"(<Э A="01" F=" " Z="7" D="2019-12-31" J="A" B="7"></Э>)"},
        // A short line: its missing values are "".
        {R"("ИИ")", nullptr, false, R"(<Э A="ИИ" I="" D="" J=""></Э>)"},
        // Values as the line holds them, escapes and all.
        {R"(" &amp; ","a&quot;b")", nullptr, false, R"(<Э A=" &amp; " F="a&quot;b" D="" J=""></Э>)"},
    };
    for (const Case &c : cases) {
        std::vector<QuotedCsvLine> lines{QuotedCsvLine(c.line)};
        if (c.further) lines.emplace_back(c.further);
        EXPECT_EQ(QuotedRow(kElement, lines, c.second), c.row) << c.line;
    }
    const std::vector<QuotedCsvLine> slashed{QuotedCsvLine(R"("01"," ","7","и","31/12/2019","A","")")};
    EXPECT_THROW(QuotedRow(kElement, slashed, false), EInvalidDate);
}

constexpr std::string_view kVariants[] = {"V1", "V2"};
constexpr FormIdentity kUp1{.root = "ФUP1", .codes = {"KAJ", "KBJ"}};

// The last BEGIN line of a variant decides, else the report's form code,
// else the form's own identity stands.
TEST(QuotedRows, VariantByTheLastBeginLineThenByTheFormCode) {
    struct Case {
        std::vector<const char *> lines;
        const char *code;  // CurrentFormCode after the choice
    } cases[] = {
        {{"BEGIN_REPORT KAJ 01.04.2019", "BEGIN_FORM V2 FULL", "END_FORM V2 0"}, "KBJ"},
        {{"BEGIN_REPORT KBJ 01.04.2019", "BEGIN_FORM V2 FULL", "BEGIN_FORM V1 FULL"}, "KAJ"},
        {{"BEGIN_REPORT KBJ 01.04.2019", "BEGIN_FORM V2X FULL"}, "KBJ"},
        {{"BEGIN_REPORT FBJ 01.04.2019"}, "KBJ"},
        {{"BEGIN_REPORT KXX 01.04.2019"}, "KCJ"},
    };
    for (const Case &c : cases) {
        Context ctx = test::MakeContext();
        SetIdentity(ctx, {.root = "ФUP2", .codes = {"KCJ"}});
        for (const char *l : c.lines) ctx.InputLines.Add(l);
        ChooseVariant(ctx, kUp1, kVariants);
        EXPECT_EQ(ctx.CurrentFormCode, c.code) << c.lines.back();
    }
}

}  // namespace
}  // namespace quarnxml
