/*
 * Pins down the edge behaviour of the text helpers: splitting and field extraction, quoted value
 * lines, cutting escaped text, padding, trimming, and replacing. Most tests are tables of inputs
 * with their expected results, with positions and field numbers counted from 1. QuotedLine and
 * QuotedLineView are checked against QuotedValue, which serves as their reference. Entity
 * references such as &amp; run through several tests, because a cut or split must leave them
 * whole.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include "core/errors.h"

namespace quarnxml {
namespace {

// With a quote as delimiter, field 1 is the empty text before the first quote, so the values sit
// at even numbers: a at 2, b at 4. With a blank as delimiter, leading blanks and runs of blanks
// count as one separator, which is why the date after two blanks is still field 4.
TEST(ExtractField, CutsAtTheDelimiterAndTrims) {
    struct Case {
        const char *text;
        char delimiter;
        int n;
        const char *field;
    } cases[] = {
        {"\"a\",\"b\"", '"', 2, "a"},
        {"\"a\",\"b\"", '"', 4, "b"},
        {"\"a\",\"b\"", '"', 6, ""},
        {"  x  y ", ' ', 2, "y"},
        {"  x  y ", ' ', 1, "x"},
        {"a", ' ', 0, ""},
        {"a", ' ', 1, "a"},
        {"a", ' ', 2, ""},
        {"BEGIN_REPORT KME 01.01.2019  10.01.2019 12:30", ' ', 4, "10.01.2019"},
    };
    for (const auto &c : cases) EXPECT_EQ(ExtractField(c.text, c.delimiter, c.n), c.field) << c.text << " " << c.n;
}

// The semicolon that closes a reference is no separator, but one after a bare ampersand is: "c&;d"
// splits into "c&" and "d". Parts are trimmed, and empty text gives one empty part rather than
// none.
TEST(SplitEscaped, KeepsEachReferenceWhole) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitEscaped(" 01.01.2016 ; 02.02.2016", ';'), (V{"01.01.2016", "02.02.2016"}));
    EXPECT_EQ(SplitEscaped("03.03.2&gt;16;;x", ';'), (V{"03.03.2&gt;16", "", "x"}));
    EXPECT_EQ(SplitEscaped("a&#62;b;&amp;", ';'), (V{"a&#62;b", "&amp;"}));
    EXPECT_EQ(SplitEscaped("a & b;c&;d", ';'), (V{"a & b", "c&", "d"}));
    EXPECT_EQ(SplitEscaped("", ';'), (V{""}));
}

TEST(QuotedLine, BothReadersGiveWhatQuotedValueGives) {
    const char *lines[] = {
        "\"a\",\"b\",\"c\"",
        "  \" a \" , \"\",\"c",  // blanks around values, an unclosed last value
        "\"\"",
        "",
        "no quotes",
        "\"KNR\",\"\",\"1\",\"\"",
        "\"a\"b\",\"c\"",       // a stray quote inside a value
        "\"a\"\"b\",\"c\"",     // a doubled one
        "x\"a\",\"b\"",         // text before the first quote
        "\"a\",,\"b\", \"c\"",  // a missing value, a blank between
    };
    for (const char *line : lines) {
        const QuotedLine l(line);
        const QuotedLineView v(line);
        ASSERT_EQ(v.Count(), l.Count());
        // The range runs past both ends on purpose, so indexes below 1 and above the count must
        // agree with QuotedValue too.
        for (int k = -1; k <= l.Count() + 2; ++k) {
            EXPECT_EQ(l[k], QuotedValue(line, k)) << line << " " << k;
            EXPECT_EQ(v[k], QuotedValue(line, k)) << line << " " << k;
        }
    }
    EXPECT_EQ(QuotedLine("\"a\",\"b\",\"c\"").Count(), 3);
    EXPECT_EQ(QuotedLine("\"a\",\"\"").Count(), 2);
    EXPECT_EQ(QuotedLine("no quotes").Count(), 0);
    // QuotedLine keeps its line: made from strings that are gone, it still reads them.
    std::vector<QuotedLine> kept;
    // Each source string is a temporary that is gone after its statement, and the vector may move
    // its elements as it grows. A QuotedLine that only pointed into its source would read freed
    // memory here.
    for (int i = 0; i < 3; ++i) kept.emplace_back("\"" + std::to_string(i) + "\",\"" + std::string(30, 'v') + "\"");
    EXPECT_EQ(kept[1][1], "1");
    EXPECT_EQ(kept[2][2], std::string(30, 'v'));
}

TEST(GetCsvField, TakesQuotedValues) {
    struct Case {
        const char *line;
        int n;
        bool keep;
        const char *value;
    } cases[] = {
        {"\"a\",\"b\",\"c\"", 3, false, "c"},
        {"\"a\",\"b\",\"c\"", 3, true, "\"c\""},
        {"\"a\",\"b\",\"c\"", 1, true, "\"a\""},
        {"\"a\",\"b\",\"c\"", 2, false, "b"},
        {"\"a\",\"b\",\"c\"", 4, false, "none"},
        {"\"a\"", 1, false, ""},
        {"\"a\"", 0, false, "none"},
    };
    // An index outside the line gives the word none, not an empty text, so a test for emptiness
    // does not detect a missing field.
    for (const auto &c : cases) EXPECT_EQ(GetCsvField(c.line, c.n, c.keep), c.value) << c.line << " " << c.n;
}

TEST(InsertIntoQuotedField, InsertsAtTheStartOfAValue) {
    EXPECT_EQ(InsertIntoQuotedField("\"a\",\"b\",\"c\"", 2, "X"), "\"a\",\"Xb\",\"c\"");
    EXPECT_EQ(InsertIntoQuotedField("\"a\",\"b\"", 1, "X"), "\"Xa\",\"b\"");
    EXPECT_THROW(InsertIntoQuotedField("\"a\"", 102, "X"), ECapacityError);
}

// Copy takes a start of 0 as the first character and shortens a count that runs past the end.
TEST(TextHelpers, ClampAndPad) {
    EXPECT_EQ(Copy("abcdef", 0, 2), "ab");
    EXPECT_EQ(Copy("abcdef", 5, 10), "ef");
    EXPECT_EQ(Copy("abc", 4, 1), "");
    EXPECT_EQ(Copy("abc", 1, 0), "");
    // A cut of escaped text never splits an entity reference.
    EXPECT_EQ(CopyEscaped("&gt;5", 1, 2), "");
    // CopyEscaped counts the escaped bytes: two bytes of "0&amp;" would end inside the reference,
    // so the whole reference is dropped.
    EXPECT_EQ(CopyEscaped("0&amp;", 1, 2), "0");
    EXPECT_EQ(CopyEscaped("a&amp;b", 1, 6), "a&amp;");
    // ... and one counted as the report holds it counts a reference as its character.
    EXPECT_EQ(CopyHeld("2&amp;&amp;", 1, 10), "2&amp;&amp;");
    EXPECT_EQ(CopyHeld("2&amp;&amp;xyz", 1, 2), "2&amp;");
    // CopyHeld counts characters: 2 is the first, the first ampersand the second, so position 3 is
    // the second ampersand and two characters give "&amp;x".
    EXPECT_EQ(CopyHeld("2&amp;&amp;xyz", 3, 2), "&amp;x");
    EXPECT_EQ(CopyHeld("a&b;", 1, 2), "a&b;");
    // A run this long before the semicolon is not taken for a reference, so the ampersand counts
    // as one character by itself; the shorter "&b;" above counts as one whole.
    EXPECT_EQ(CopyHeld("a&bcdefghijk;", 1, 2), "a&");
    EXPECT_EQ(CopyHeld("ab", 0, 5), "ab");
    EXPECT_EQ(CopyHeld("ab", 1, 0), "");
    EXPECT_EQ(CopyHeld("ab", 3, 1), "");
    EXPECT_EQ(HeldLength("10&amp;00"), 5u);
    EXPECT_EQ(HeldLength("A&lt;&gt;&apos;&quot;"), 5u);
    // References are decoded once: "&amp;lt;" becomes "&lt;" and is not decoded further.
    EXPECT_EQ(AsReportHolds("10&amp;00 &lt;&gt;&apos;&quot; &amp;lt;"), "10&00 <>'\" &lt;");
    EXPECT_EQ(CopyEscaped("a&amp;b&lt;", 1, 9), "a&amp;b");
    EXPECT_EQ(CopyEscaped("45286", 1, 2), "45");
    EXPECT_EQ(CopyEscaped("E&amp;1", 2, 300), "&amp;1");
    EXPECT_EQ(TakeRight("abc", 5), "abc");
    EXPECT_EQ(TakeRight("abc", 0), "");
    EXPECT_EQ(PadLeft("12", 4, '0'), "0012");
    EXPECT_EQ(PadLeft("12345", 4, '0'), "12345");
    EXPECT_EQ(PadRight("", 1, '_'), "_");
    EXPECT_EQ(Trim("\t a \x01\r\n"), "a");
    EXPECT_EQ(Trim("\xA0" "a"), "\xA0" "a");  // high bytes are never trimmed
    EXPECT_TRUE(EndsWithText("", "abc"));
    EXPECT_FALSE(EndsWithText("abcd", "bcd"));
    // Occurrences may overlap: "aa" starts at positions 1, 2 and 3 of "aaaa".
    EXPECT_EQ(CountOccurrences("aa", "aaaa"), 3);
    EXPECT_EQ(CountOccurrences("a", "aaa", 4), 0);
    EXPECT_EQ(FieldCount("a\"b\"c", "\""), 3);
}

TEST(ReplaceTextNoCase, FoldsLatinOnlyAndNeverRescans) {
    EXPECT_EQ(ReplaceTextNoCase("x &amp; y", "&AMP;", "&"), "x & y");
    // Replaced text is not searched again, otherwise replacing x by xx would not end. An empty
    // search text leaves the input as it is.
    EXPECT_EQ(ReplaceTextNoCase("xx", "x", "xx"), "xxxx");
    EXPECT_EQ(ReplaceTextNoCase("Ая", "аЯ", "!"), "Ая");
    EXPECT_EQ(ReplaceTextNoCase("abc", "", "!"), "abc");
}

TEST(ExtractWordBySet, SkipsDelimiterRuns) {
    // The literals are split because a and b are hex digits: written as one, the escape \x02 would
    // swallow them.
    EXPECT_EQ(ExtractWordBySet(2, "\x02" "ab\x02\x02" "cd\x02", "\x02"), "cd");
    EXPECT_EQ(ExtractWordBySet(3, "ab\x02" "cd", "\x02"), "");
    EXPECT_EQ(ExtractWordBySet(0, "ab", "\x02"), "");
}

}  // namespace
}  // namespace quarnxml
