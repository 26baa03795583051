#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/sections.h"
#include "core/text.h"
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
}

// Without its END line a section ends before the next line that opens a
// section or ends the report, or at the input's end; every search bounds it
// alike, and so does the walk.
TEST(SectionBounds, ASectionWithoutEndLineStopsAtTheNextFrameLine) {
    struct Case {
        const char *what;
        std::vector<const char *> lines;  // section A begins on line 1
        int end;                          // the line that ends it
        bool open;
    } cases[] = {
        {"its END line", {"x", "BEGIN_FORM A FULL", "1", "END_FORM A 0", "END_REPORT 0"}, 3, false},
        {"the next section", {"x", "BEGIN_FORM A FULL", "1", "2", "BEGIN_FORM SOD_X FULL", "END_FORM SOD_X 0"}, 4, true},
        {"a section the merge appended", {"x", "BEGIN_FORM A FULL", "1", " BEGIN_FORM FTX", "END_FORM FTX 0"}, 3, true},
        {"the report's end", {"x", "BEGIN_FORM A FULL", "1", "END_REPORT 0", "BEGIN_FORM FTX", "END_FORM FTX 0"}, 3, true},
        {"the input's end", {"x", "BEGIN_FORM A FULL", "1", "2"}, 4, true},
        {"at once", {"x", "BEGIN_FORM A FULL", "BEGIN_FORM B FULL", "END_FORM B 0"}, 2, true},
        {"an END line of another section is a line", {"x", "BEGIN_FORM A FULL", "END_FORM B 0", "END_REPORT 0"}, 3, true},
        {"a value naming a frame line is a line", {"x", "BEGIN_FORM A FULL", "\"BEGIN_FORM B\"", "END_REPORT 0"}, 3, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Context ctx = test::MakeContext();
        for (const char *l : c.lines) ctx.InputLines.Add(l);
        constexpr std::string_view kA[] = {"A"};
        const SectionBody found[] = {FindSection(ctx, "BEGIN_FORM A FULL", "END_FORM A "), FindNamedSection(ctx, "A"),
                                     SectionAt(ctx, 1, "A"), WalkSections(ctx, kA).at(0).body};
        for (const SectionBody &body : found) {
            EXPECT_EQ(body.start, 1);
            EXPECT_EQ(body.end, c.end);
            EXPECT_EQ(body.open, c.open);
        }
    }
}

// A later BEGIN line of the sought section starts the body anew; the walk
// takes each as a section of its own.
TEST(SectionBounds, ABeginLineOfTheSameSectionStartsItAnew) {
    Context ctx = WithLines({"BEGIN_FORM A FULL", "1", "BEGIN_FORM A FULL", "2", "3", "END_FORM A 0"});
    const SectionBody body = FindNamedSection(ctx, "A");
    EXPECT_EQ(body.start, 2);
    EXPECT_EQ(body.end, 5);
    constexpr std::string_view kA[] = {"A"};
    const std::vector<WalkedSection> walked = WalkSections(ctx, kA);
    ASSERT_EQ(walked.size(), 2u);
    EXPECT_EQ(walked[0].body.Count(), 1);
    EXPECT_TRUE(walked[0].body.open);
    EXPECT_EQ(walked[1].body.Count(), 2);
}

// The line after a BEGIN line is read inside the section only: empty at its
// END line or at the line that ends it.
TEST(SectionBounds, NoLineIsReadPastTheSectionsEnd) {
    Context ctx = WithLines({"BEGIN_FORM K FULL", "END_FORM K 0", "\"a\",\"b\"", "BEGIN_FORM L FULL", "\"1\"",
                             "BEGIN_FORM M FULL"});
    const SectionBody k = SectionAt(ctx, 0, "K"), l = SectionAt(ctx, 3, "L");
    EXPECT_EQ(BodyLine(ctx, k, 1), "");
    EXPECT_EQ(BodyLine(ctx, l, 1), "\"1\"");
    EXPECT_EQ(BodyLine(ctx, l, 2), "");
    EXPECT_EQ(BodyLine(ctx, l, 0), "");
    EXPECT_EQ(k.LastTaken(), 1);
    EXPECT_EQ(l.LastTaken(), 4);
}

// Marks inside a section's lines are no section: only the end mark ends
// the lines between them.
TEST(FindMarkedLines, RunsToTheEndMarkWhateverStandsBetween) {
    Context ctx = WithLines({"\"1\",\"a\"", "BEGIN_FORM B FULL", "\"9\",\"b\""});
    const SectionBody body = FindMarkedLines(ctx, "\"1\",", "\"9\",", -1);
    EXPECT_EQ(body.start, 0);
    EXPECT_EQ(body.end, 2);
    EXPECT_FALSE(FindMarkedLines(ctx, "\"1\",", "\"8\",", -1));
}

// A continued search bounds the later section as the first search does.
TEST(ContinueSectionSearch, ALaterSectionWithoutEndLineStopsAtTheNextFrameLine) {
    Context ctx = WithLines({"BEGIN_FORM A FULL", "a", "END_FORM A 0", "BEGIN_FORM C FULL", "c", "END_REPORT 0"});
    SectionBody body = FindSection(ctx, "BEGIN_FORM A", "END_FORM A", 10000);
    ContinueSectionSearch(ctx, body, "BEGIN_FORM C", "END_FORM C", body.end);
    EXPECT_EQ(body.start, 3);
    EXPECT_EQ(body.end, 5);
    EXPECT_TRUE(body.open);
}

// The END line of a name is the name followed by a byte of code 32 or less
// or by the line's end, never the start of a longer name.
TEST(FindNamedSection, EndsAtTheNameNotAtALongerOne) {
    struct Case {
        std::vector<const char *> lines;
        int start, end;
    } cases[] = {
        {{"BEGIN_FORM F603D FULL", "1", "END_FORM F603D_FTX4 0", "END_FORM F603D 0"}, 0, 3},
        {{"BEGIN_FORM F603D FULL", "1", "END_FORM F603D\t0"}, 0, 2},
        {{"BEGIN_FORM F603D FULL", "1", "END_FORM F603D"}, 0, 2},           // the line's end
        {{"BEGIN_FORM F603D FULL", "1", "x END_FORM F603D 0"}, 0, 3},         // no END line: not its start
        {{"BEGIN_FORM F603D_FTX4 FULL", "1", "END_FORM F603D_FTX4 0"}, 100, 0},  // not this section
        {{"BEGIN_FORM F603D FULL", "1", "END_FORM F603DX 0"}, 0, 3},        // closed at the input's end
    };
    for (const Case &c : cases) {
        Context ctx = test::MakeContext();
        for (const char *l : c.lines) ctx.InputLines.Add(l);
        const SectionBody body = FindNamedSection(ctx, "F603D");
        EXPECT_EQ(body.start, c.start) << c.lines.back();
        EXPECT_EQ(body.end, c.end) << c.lines.back();
    }
}

TEST(WalkSections, EachBeginInInputOrderToItsEnd) {
    Context ctx = WithLines({"BEGIN_FORM B FULL", "b1", "END_FORM B 0", "BEGIN_FORM A FULL", "a1", "a2",
                             "END_FORM A_X 0", "END_FORM A 0", "x", "BEGIN_FORM B FULL", "b2"});
    constexpr std::string_view kNames[] = {"A", "B"};
    const std::vector<WalkedSection> walked = WalkSections(ctx, kNames);
    ASSERT_EQ(walked.size(), 3u);
    EXPECT_EQ(walked[0].name, "B");
    EXPECT_EQ(walked[0].body.Count(), 1);
    EXPECT_EQ(walked[1].name, "A");
    EXPECT_EQ(walked[1].body.Count(), 3);  // "END_FORM A_X" is not its end
    EXPECT_EQ(walked[2].name, "B");
    EXPECT_EQ(walked[2].body.First(), 10);
}

// Each section of the name: an END line before any BEGIN
// line is none, a section without its END line ends at the next frame line.
TEST(FindEverySection, EachInInputOrderToItsEnd) {
    Context ctx = WithLines({"END_FORM A 0", "BEGIN_FORM A", "a1", "END_FORM A 0", "BEGIN_FORM A", "a2", "a3",
                             "BEGIN_FORM B FULL", "b", "END_FORM B 0", "BEGIN_FORM A", "END_FORM A 0", "BEGIN_FORM A",
                             "a4"});
    std::vector<std::pair<int, int>> bounds;
    for (const SectionBody &b : FindEverySection(ctx, "BEGIN_FORM A", "END_FORM A")) bounds.emplace_back(b.start, b.end);
    EXPECT_EQ(bounds, (std::vector<std::pair<int, int>>{{1, 3}, {4, 7}, {10, 11}, {12, 14}}));
    EXPECT_TRUE(FindEverySection(ctx, "BEGIN_FORM C", "END_FORM C").empty());
}

TEST(QuotedCsvValue, TheValueInItsQuotesAsAnAttributeTakesIt) {
    struct Case {
        const char *line;
        int n;
        const char *value;
    } cases[] = {
        {R"("a","b c","")", 2, R"("b c")"},
        {R"("a","b c","")", 3, R"("")"},
        {R"("a","b")", 5, R"("")"},                       // a short line
        {R"("only")", 1, R"("only")"},                    // one value
        {R"( "a","x"y" )", 2, R"("x&quot;y")"},           // an inner quote
        {R"("&amp;","2")", 1, R"("&amp;")"},              // escapes as the line holds them
    };
    for (const Case &c : cases) EXPECT_EQ(QuotedCsvValue(c.line, c.n), c.value) << c.line << " " << c.n;
}

struct AttributeCase {
    const char *text;
    const char *name;
    const char *value;
};
const AttributeCase kAttributeCases[] = {
        {"ОтчКод=\"1\" Код=\"2\"", "Код=", "2"},
        {"Код=\"1\" X=\"2\"", "Код=", "1"},
        {"ВзвешВеличТребов=\"1\" ВеличТребов=\"2\"", "ВеличТребов=", "2"},
        {"a=\" 12 \"", "a=", "12"},
        {"a=\"\"", "a=", ""},
        {"b=\"1\"", "a=", ""},
        {"a=\"1\" a=\"2\"", "a=", "1"},
        {"a=\"1\"", "a=\"", "1"},  // the name given with its opening quote
        // Never inside another value.
        {"ПояснСообщ=\"см. Код=D/0 выше\" Код=\"D/5\"", "Код=", "D/5"},
        {"b='x a=\"9\" y' a=\"1\"", "a=", "1"},
        // Quotes of either kind, blanks around "=".
        {"a='1' b=\"2\"", "a=", "1"},
        {"a = \"1\"", "a=", "1"},
        {"b=\"0\"\ta\t=\t'1'", "a=", "1"},
        {"x\na=\"1\"", "a=", "1"},
        {"x\xA0" "a=\"1\"", "a=", "1"},
        // A name is whole: "xmlns:n" is not "xmlns", nor a longer name ending in "я" a shorter one.
        {"xmlns:n=\"u\" xmlns=\"v\"", "xmlns=", "v"},
        {"x\xFF" "a=\"1\"", "a=", ""},
        // Pieces that are no attribute are passed over.
        {"flag a=\"1\"", "a=", "1"},
        {"a=1 b=\"2\"", "a=", ""},
        {"a=1 b=\"2\"", "b=", "2"},
        {"x\"a=\"1\"", "a=", ""},
        {"\"a=\" a=\"1\"", "a=", "1"},
        {"a=\"open", "a=", "open"},
};

TEST(ReadXmlAttribute, FindsAnAttributeByItsWholeName) {
    for (const auto &c : kAttributeCases) EXPECT_EQ(ReadXmlAttribute(c.text, c.name), c.value) << c.text;
    EXPECT_EQ(ReadXmlAttributeOrZero("a=\"\"", "a="), "0");
    EXPECT_TRUE(HasXmlAttribute("b='1' a=\"\"", "a="));
    EXPECT_FALSE(HasXmlAttribute("b=\"a=\"", "a="));
    EXPECT_THROW(ReadXmlAttribute("a=\"1\"", "a"), EMalformedReport);
}

// The reader that splits a tag once answers as the single look-up does, in
// whatever order it is asked, also past the attributes it holds.
TEST(XmlAttributeReader, AnswersAsEachLookUpDoes) {
    for (const auto &c : kAttributeCases) {
        XmlAttributeReader reader(c.text);
        EXPECT_EQ(reader.Value("none="), "") << c.text;
        EXPECT_EQ(reader.Value(c.name), c.value) << c.text;
        EXPECT_EQ(reader.Value(c.name), c.value) << c.text;
    }
    auto name = [](int i) { return std::string(1, 'a').append(std::to_string(i)).append("="); };
    std::string many;
    for (int i = 1; i <= 60; ++i) many.append(name(i)).append("\"").append(std::to_string(i)).append("\" ");
    many.append("a1=\"again\" a60=\"again\" last=\" x \"");
    XmlAttributeReader reader(many);
    TextView v;
    for (int i = 60; i >= 1; --i) EXPECT_EQ(reader.Value(name(i)), std::to_string(i)) << i;
    EXPECT_TRUE(reader.Find("last=", v));
    EXPECT_EQ(v, "x");
    EXPECT_FALSE(reader.Find("a61=", v));
    EXPECT_THROW(reader.Value("a1"), EMalformedReport);
}

TEST(XmlAttributes, EveryAttributeInTheOrderWritten) {
    std::vector<std::pair<std::string, std::string>> got;
    for (const XmlAttribute &a : XmlAttributes(" xmlns=\"urn:x\" лишнее Код = ' 7 ' П=\"a 'b'\"/"))
        got.emplace_back(a.name, a.value);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"xmlns", "urn:x"}, {"Код", "7"}, {"П", "a 'b'"}}));
    EXPECT_EQ(XmlAttributes("").begin(), XmlAttributes("").end());
}

TEST(SplitAttributePairs, PairsNamesAndValues) {
    Context ctx = test::MakeContext();
    SplitAttributePairs(ctx, "xmlns=\"urn:x\" ОтчДата = '2019-01-01' ");
    EXPECT_EQ(ctx.AttrPairs.Count(), 4);  // two pairs
    EXPECT_EQ(ctx.AttrPairs[1], "xmlns=");
    EXPECT_EQ(ctx.AttrPairs[4], "2019-01-01");
    EXPECT_EQ(AttributePairValue(ctx, "ОтчДата="), "2019-01-01");
    EXPECT_EQ(AttributePairValue(ctx, "Нет="), "");
}

}  // namespace
}  // namespace quarnxml
