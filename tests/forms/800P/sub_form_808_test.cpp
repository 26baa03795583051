/*
 * Checks section 5 of sub-form 808 from two sides: the row tables are compared with literal lists
 * and shift rules, and generated reports are converted to see the XML, the limits and the
 * refusals. Report and Values build the input, so a test states only the version and the values it
 * cares about. One test converts in a context of its own, because it also inspects the input lines
 * that the conversion rewrites.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/conv2.h"
#include "core/text.h"
#include "forms/800P/section5_rows.h"
#include "support/fixtures.h"
#include "support/reports.h"

namespace quarnxml::form800p {
namespace {

// A function pointer carries no default arguments, so calls through it pass every argument.
// Deducing it with auto also needs the name to stand for one function; an overload would make this
// line ambiguous.
constexpr auto Section = test::QuarnSectionWith;

// The default date is one on which v0.1 to v5.0 are all accepted, so a test can change the version
// alone.
std::string Report(std::string_view version, std::string_view sections, std::string_view date = "01.07.2021") {
    return test::QuarnReport("KJF", "0409800", "urn:cbr-ru:rep800P:" + std::string(version) + ".4.5", sections,
                             date);
}

// A line of `count` quoted values, the given ones set.
std::string Values(int count, std::initializer_list<std::pair<int, std::string>> set) {
    std::vector<std::string> v(static_cast<std::size_t>(count));
    // Positions count from 1 and must lie within 1 to count, since the index is not checked. Unset
    // values stay empty: Values(3, {{2, "a"}}) gives "","a","". The text goes in as it is, without
    // escaping.
    for (const auto &[k, text] : set) v[static_cast<std::size_t>(k - 1)] = text;
    std::string line;
    for (std::size_t i = 0; i < v.size(); ++i) line += (i ? ",\"" : "\"") + v[i] + "\"";
    return line;
}

// The column layout's rows are the stored label and value lists, item by item.
TEST(Section5Rows, TablesHoldTheStoredLists) {
    const std::string labels =
        "1,2,3,3а,4,5 ,6 ,7 ,8 ,9 ,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,34а,"
        "35,36,37";
    // The numbers 6, 8 and 24 are absent. Each follows the value of a row with a second part: 3 on
    // 5, 3а on 7 and 18 on 23.
    const std::string values =
        "3,4,5,7 ,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41 ,"
        "42,43,44";
    // Both lists must have 39 items before the loop pairs them by position; a lost item would
    // shift every later comparison.
    ASSERT_EQ(FieldCount(labels, ","), 39);
    ASSERT_EQ(FieldCount(values, ","), 39);
    for (int p = 1; p <= 39; ++p) {
        const Section5Row &r = kSection5ColumnRows[static_cast<std::size_t>(p - 1)];
        EXPECT_EQ(r.label, ExtractField(labels, ',', p)) << p;
        EXPECT_EQ(IntToStr(r.value), ExtractField(values, ',', p)) << p;
        const Section5Second second = r.label == "3" || r.label == "3а" ? Section5Second::Joined
                                      : r.label == "18"                 ? Section5Second::RateIndex
                                                                        : Section5Second::None;
        EXPECT_EQ(r.second, second) << p;
    }
    // Marked layout: rows 1 to 37, row 18 on value 21, the others shifted around it.
    for (int label = 1; label <= 37; ++label) {
        const Section5Row &r = kSection5MarkedRows[static_cast<std::size_t>(label - 1)];
        EXPECT_EQ(r.label, IntToStr(label));
        // Row 3 is on 5 and row 4 on 7, row 18 on 21 and row 19 on 23, so 6 and 22 are skipped
        // after the two rows that have a second part.
        EXPECT_EQ(r.value, label <= 3 ? label + 2 : label <= 18 ? label + 3 : label + 4) << label;
    }
    EXPECT_EQ(kSection5MarkedRows[2].second, Section5Second::Joined);
    EXPECT_EQ(kSection5MarkedRows[17].second, Section5Second::RateIndex);
}

// Every version writes the site list from one line on.
TEST(Sub808, SiteListOfOneAndTwoLinesInEveryVersion) {
    for (const char *version : {"v0.1", "v1.0", "v2.0", "v3.0", "v4.0", "v5.0"}) {
        const Conversion one = test::RunConversion(Report(version, Section("F808_PR5", {"\"1\",\"www.a.ru\""})));
        ASSERT_EQ(one.code, "0") << version << ": " << one.message;
        EXPECT_NE(one.result.find("<Ф808_Р5_Сайт>\r\n<Данные АдресСайта=\"www.a.ru\" />\r\n</Ф808_Р5_Сайт>\r\n"),
                  std::string::npos)
            << version;
        // An empty address still gets its own element with an empty attribute; the line is not
        // dropped.
        const Conversion two =
            test::RunConversion(Report(version, Section("F808_PR5", {"\"1\",\"www.a.ru\"", "\"2\",\"\""})));
        ASSERT_EQ(two.code, "0") << version << ": " << two.message;
        EXPECT_NE(two.result.find("<Данные АдресСайта=\"www.a.ru\" />\r\n<Данные АдресСайта=\"\" />\r\n"
                                  "</Ф808_Р5_Сайт>\r\n"),
                  std::string::npos)
            << version;
    }
}

TEST(Sub808, Section5RefusesWhatItCannotHold) {
    const std::string subRow = Values(45, {{1, "7"}, {2, "1"}, {42, "P"}, {43, "1"}, {44, "0"}, {45, "1"}});
    // One column line of 41 values, followed by sub-row lines of 45. The limit of 100 counts the
    // sub-rows only, so these 101 lines still pass.
    std::vector<std::string> marked{Values(41, {{1, "7"}})};
    for (int i = 0; i < 100; ++i) marked.push_back(subRow);
    std::vector<std::string> positional;
    // Identical lines are not merged: each counts towards the 1000 allowed for column 2.
    for (int i = 0; i < 1000; ++i) positional.push_back(Values(40, {{1, "2"}}));
    const std::string column = Values(45, {{1, "a1"}, {45, "S"}});

    std::vector<test::Outcome> cases;
    cases.push_back({Report("v2.0", Section("F808_R5", marked)), "0", ""});
    // The accepted report was already built as a string of its own, so this extra line reaches
    // only the next one and makes the 101st sub-row.
    marked.push_back(subRow);
    cases.push_back({Report("v1.0", Section("F808_R5", marked)), "-2222",
                     "F808_R5: column 7 has more than 100 sub-row lines"});
    cases.push_back({Report("v0.1", Section("F808_R5", positional)), "0", ""});
    positional.push_back(Values(40, {{1, "2"}}));
    cases.push_back({Report("v0.1", Section("F808_R5", positional)), "-2222",
                     "F808_R5: column 2 has more than 1000 lines"});
    // Here the message quotes the column code with a zero in front, while v5.0 below quotes it as
    // given and adds the line number.
    cases.push_back({Report("v2.0", Section("F808_R5", {Values(41, {{1, "7a"}})})), "-2222",
                     "'07a' is not a valid integer value"});
    cases.push_back({Report("v5.0", Section("F808_R5", {column})), "-2222", "'a1' is not a valid integer value в строке 6"});
    test::ExpectOutcomes(cases);
}

// A line without a column code takes the code of the line above, in the
// report's own lines too.
TEST(Sub808, MarkedLayoutFillsTheColumnCodeIntoTheReport) {
    const std::string input = Report("v1.0", Section("F808_R5", {Values(41, {{1, "7"}, {3, "a"}}),
                                                                 Values(41, {{3, "b"}})}));
    // The context is held here because its InputLines are read after the conversion.
    Context ctx = test::MakeContext();
    const Conversion r = ConvertInContext(ctx, "", input);
    ASSERT_EQ(r.code, "0") << r.message;
    bool rewritten = false;
    // The first line carries "a" in value 3, so only the second line, with its empty code filled
    // by 7, can match.
    for (const TextView line : ctx.InputLines) rewritten = rewritten || line == Values(41, {{1, "7"}, {3, "b"}});
    EXPECT_TRUE(rewritten);
    // Both lines are column lines of code 7, the only column.
    EXPECT_EQ(CountOccurrences("<Описание НомСтроки=\"1\" ОписаниеХар=\"a\" >", r.result), 1);
    EXPECT_EQ(CountOccurrences("<Описание НомСтроки=\"1\" ОписаниеХар=\"b\" >", r.result), 1);
    EXPECT_EQ(r.result.find("НомГрафы=\"4\""), std::string::npos);
}

}  // namespace
}  // namespace quarnxml::form800p
