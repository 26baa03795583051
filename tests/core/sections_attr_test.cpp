#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/sections.h"
#include "core/xml_attr.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

Context WithLines(std::initializer_list<const char *> lines) {
    Context ctx = test::MakeContext();
    for (const char *l : lines) ctx.InputLines.Add(l);
    return ctx;
}

TEST(FindSection, TakesTheLastBeginBeforeTheFirstEnd) {
    Context ctx = WithLines({"x", "BEGIN_FORM A FULL", "1", "BEGIN_FORM A FULL", "2", "END_FORM A 0", "END_FORM A 0"});
    const SectionBody body = FindSection(ctx, "BEGIN_FORM A FULL", "END_FORM A ");
    EXPECT_EQ(body.start, 3);
    EXPECT_EQ(body.end, 5);
    EXPECT_EQ(body.Count(), 1);
}

TEST(FindSection, AbsentOrUnbalancedSectionsHaveNoBody) {
    {
        Context ctx = WithLines({"END_FORM A 0", "BEGIN_FORM A FULL"});
        const SectionBody body = FindSection(ctx, "BEGIN_FORM A FULL", "END_FORM A ");
        EXPECT_FALSE(body);
        EXPECT_EQ(body.start, 100);
        EXPECT_EQ(body.end, 0);
    }
    {
        // An end line without a begin line never turns report lines into a body.
        std::vector<const char *> many(300, "line");
        Context ctx = test::MakeContext();
        for (const char *l : many) ctx.InputLines.Add(l);
        ctx.InputLines.Add("END_FORM A 0");
        EXPECT_FALSE(FindSection(ctx, "BEGIN_FORM A FULL", "END_FORM A "));
    }
    {
        Context ctx = WithLines({"BEGIN_FORM A FULL", "1"});
        EXPECT_FALSE(FindSection(ctx, "BEGIN_FORM A FULL", "END_FORM A "));
    }
}

TEST(ReadXmlAttribute, FindsTheNameWhereItStartsAnAttribute) {
    struct Case {
        const char *text;
        const char *name;
        const char *value;
    } cases[] = {
        {"ОтчКод=\"1\" Код=\"2\"", "Код=", "2"},
        {"Код=\"1\" X=\"2\"", "Код=", "1"},
        {"a=\" 12 \"", "a=", "12"},
        {"a=\"\"", "a=", ""},
        {"a='1' b=\"2\"", "a=", "2"},
        {"x\xA0" "a=\"1\"", "a=", "1"},
        {"x\xFF" "a=\"1\"", "a=", "1"},
        {"x\"a=\"1\"", "a=", ""},
        {"x\na=\"1\"", "a=", "1"},
        {"b=\"1\"", "a=", ""},
        {"a=\"open", "a=", "open"},
        {"ВзвешВеличТребов=\"1\" ВеличТребов=\"2\"", "ВеличТребов=", "2"},
    };
    for (const auto &c : cases) EXPECT_EQ(ReadXmlAttribute(c.text, c.name), c.value) << c.text;
    EXPECT_EQ(ReadXmlAttributeOrZero("a=\"\"", "a="), "0");
    EXPECT_THROW(ReadXmlAttribute("a=\"1\"", "a"), EMalformedReport);
}

TEST(SplitAttributePairs, PairsNamesAndValues) {
    Context ctx = test::MakeContext();
    SplitAttributePairs(ctx, "xmlns=\"urn:x\" ОтчДата=\"2019-01-01\" ");
    EXPECT_EQ(ctx.AttrPairs.Count(), 6);  // three pairs
    EXPECT_EQ(ctx.AttrPairs[1], "xmlns=");
    EXPECT_EQ(ctx.AttrPairs[4], "2019-01-01");
    EXPECT_EQ(ctx.AttrPairs[5], "");
    EXPECT_EQ(AttributePairValue(ctx, "ОтчДата="), "2019-01-01");
    EXPECT_EQ(AttributePairValue(ctx, "Нет="), "");
}

}  // namespace
}  // namespace quarnxml
