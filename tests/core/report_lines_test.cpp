/*
 * Checks the cleaning of report lines before they are read: blank lines are dropped, value lines
 * are normalised and checked, text sections are left mostly as written. Settle loads lines into a
 * fresh context, runs SettleReportLines with the small form kForm, and returns the surviving lines
 * with their original numbers. The refusal test goes through the same helper and looks at the
 * exception. IsTextSection is tested with the same form, since it decides which sections escape
 * the check on quoted values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/report_lines.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

// kForm names text sections in three different ways: an explanation section with its later name, a
// follower of FTX, and a plain list of text sections. IsTextSection has to find a name in each of
// them.
constexpr ExplanationSection kOwnExplanation[] = {{.section = "F115A_FTX", .later = "F115D_FTX"}};
constexpr std::string_view kFollowers[] = {"PNOTE"};
constexpr std::string_view kOwnText[] = {"F639_FTX1"};
const FormDescriptor kForm{.noData = {.ftxFollowers = kFollowers},
                           .toXml = {.explanationSections = kOwnExplanation, .textSections = kOwnText}};

struct Settled {
    std::vector<std::string> lines;
    std::vector<int> numbers;  // of each line in the report as it came
};

Settled Settle(std::vector<std::string> lines) {
    Context ctx = test::MakeContext();
    for (const std::string &l : lines) ctx.InputLines.Add(l);
    SettleReportLines(ctx, kForm);
    Settled s{ctx.InputLines.Lines(), {}};
    // InputLines is indexed from 0 while InputLineNumber answers with numbers from 1, counted
    // before blank lines were dropped.
    for (int i = 0; i < ctx.InputLines.Count(); ++i) s.numbers.push_back(InputLineNumber(ctx, i));
    return s;
}

TEST(SettleReportLines, LinesAsTheFormatMeansThem) {
    const Settled s = Settle({
        "BEGIN_REPORT KME 01.01.2019 10.01.2019 12:30 ",
        "",
        " BEGIN_FORM A FULL\t",
        "  \t",
        " \"1\" ,\t\"a, \" , \"\"  ",                  // blanks around the values, none inside them
        "\"2\",\"~^b~^\"",                          // a quote written as "~^" stays
        "END_FORM A 0",
        "x outside any section",
        "BEGIN_FORM FTX",
        "  \"a \"quoted\" text\" \t",               // text: a quote inside is no fault
        "  plain text  ",
        "END_FORM FTX 0",
        "END_REPORT 0",
        " ",
        "\t\x1A",
    });
    // Within FTX, a line that starts with a quote after its blanks loses the blanks around it, but
    // plain text keeps its own. In section A the blanks inside "a, " survive because only those
    // outside the quotes go.
    EXPECT_EQ(s.lines, (std::vector<std::string>{"BEGIN_REPORT KME 01.01.2019 10.01.2019 12:30", "BEGIN_FORM A FULL",
                                                  "\"1\",\"a, \",\"\"", "\"2\",\"~^b~^\"", "END_FORM A 0",
                                                  "x outside any section", "BEGIN_FORM FTX",
                                                  "\"a \"quoted\" text\"", "  plain text  ", "END_FORM FTX 0",
                                                  "END_REPORT 0"}));
    EXPECT_EQ(s.numbers, (std::vector<int>{1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // With nothing dropped the numbers run on unbroken, and a missing END_FORM line is no failure
    // at this stage.
    EXPECT_EQ(Settle({"BEGIN_FORM A FULL", "\"1\"", "END_REPORT"}).numbers, (std::vector<int>{1, 2, 3}));
}

// A line of a section of values that is no line of values is refused with
// its number; so is anything after the report's end.
TEST(SettleReportLines, RefusesLinesThatAreNoValuesAndTextAfterTheEnd) {
    // Messages give the original line number: in the first case the bad line is the second one
    // left after the blank is dropped, but it is reported as 3. A value broken over two lines is
    // refused at its first half.
    struct Case {
        std::vector<std::string> lines;
        const char *code;
        const char *message;
    } cases[] = {
        {{"BEGIN_FORM A FULL", "", "\"1\",\"ООО \"Альфа\"\",\"2\"", "END_FORM A 0"}, "-1",
         "в Quarn-file в строке 3 значения не в кавычках через запятую"},
        {{"BEGIN_FORM A FULL", "\"1\",\"cut", "short\",\"2\""}, "-1",
         "в Quarn-file в строке 2 значения не в кавычках через запятую"},
        {{"BEGIN_FORM A FULL", "END_FORM B 0", "END_FORM A 0"}, "-1",
         "в Quarn-file в строке 2 значения не в кавычках через запятую"},
        {{"BEGIN_FORM A FULL", "\"1\",\"2\",", "END_FORM A 0"}, "-1",
         "в Quarn-file в строке 2 значения не в кавычках через запятую"},
        {{"BEGIN_FORM A FULL", "\"1\" \"2\""}, "-1", "в Quarn-file в строке 2 значения не в кавычках через запятую"},
        {{"END_REPORT 0", "", "BEGIN_REPORT KME"}, "-2222", "в Quarn-file текст после строки END_REPORT в строке 3"},
    };
    for (const Case &c : cases) {
        try {
            Settle(c.lines);
            ADD_FAILURE() << c.message;
        } catch (const EExternalException &e) {
            // The exception type carries the result code, so each handler checks that the row
            // expected its type: EExternalException for -1, EMalformedReport for -2222.
            EXPECT_STREQ(c.code, "-1");
            EXPECT_STREQ(e.what(), c.message);
        } catch (const EMalformedReport &e) {
            EXPECT_STREQ(c.code, "-2222");
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(IsTextSection, TheExplanatoryAndProtocolSectionsAndTheFormsOwn) {
    for (const char *name : {"FTX", "KME_PROT", "KBL_PROT", "F115A_FTX", "F115D_FTX", "PNOTE", "F639_FTX1"})
        EXPECT_TRUE(IsTextSection(kForm, name)) << name;
    // Names are matched whole: FTX does not cover FTX4, and F639_FTX1 in the form's list does not
    // admit F639_FTX2.
    for (const char *name : {"F024_FTX4", "SOD_ME", "REKW", "FTX4", "F639_FTX2"})
        EXPECT_FALSE(IsTextSection(kForm, name)) << name;
}

}  // namespace
}  // namespace quarnxml
