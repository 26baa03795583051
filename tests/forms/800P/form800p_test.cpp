/*
 * Feeds small generated reports through the text-to-XML conversion and calls the section writer's
 * helpers directly. The whole-report tests build their input with Ns and Report, then compare the
 * result code ("0" accepted, "-1" refused) and either the message or a piece of the XML. The
 * helper tests run tables of literal inputs, including malformed ones, and print the failing input
 * with the mismatch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/dispatch_table.h"
#include "core/text.h"
#include "forms/800P/form800p.h"
#include "forms/800P/section_writer.h"
#include "support/fixtures.h"
#include "support/reports.h"

namespace quarnxml::form800p {
namespace {

std::string Ns(std::string_view v) { return "urn:cbr-ru:rep800P:" + std::string(v) + ".4.5"; }

// The date comes before the sections here but after them in QuarnReport. Both are string views, so
// a swapped pair would still compile.
std::string Report(std::string_view ns, std::string_view date, std::string_view sections = "") {
    return test::QuarnReport("KJF", "0409800", ns, sections, date);
}

// Given when the namespace is known but the date is earlier than its first day; kNsRefusal is for
// a namespace that matches no version at all.
constexpr const char *kDateRefusal = "в Quarn-file несовпадение версии МетаДанных и даты отчетности";
constexpr const char *kNsRefusal = "в Quarn-file отсутствует версия МетаДанных";

// Each version from its first day on, with no ceiling.
TEST(Form800P, VersionsAndTheirFirstDays) {
    struct Edge {
        const char *version, *dayBefore, *firstDay;
    };
    const Edge edges[] = {
        {"v0.1", "31.12.2015", "01.01.2016"}, {"v1.0", "30.09.2017", "01.10.2017"},
        {"v2.0", "31.03.2018", "01.04.2018"}, {"v3.0", "31.03.2019", "01.04.2019"},
        {"v4.0", "31.12.2019", "01.01.2020"}, {"v5.0", "30.06.2021", "01.07.2021"},
    };
    std::vector<test::Outcome> cases;
    // The two dates are adjacent days, so a boundary moved by one day in either direction fails
    // one of the pair.
    for (const Edge &e : edges) {
        cases.push_back({Report(Ns(e.version), e.dayBefore), "-1", kDateRefusal});
        cases.push_back({Report(Ns(e.version), e.firstDay), "0", ""});
    }
    // By this date v5.0 has been in force for over a year, yet v0.1 is still accepted: a later
    // version does not close an earlier one.
    cases.push_back({Report(Ns("v0.1"), "01.10.2022"), "0", ""});
    // Differs from the accepted v5.0 namespace only in the capital V, so the match is
    // case-sensitive. The date suits every listed version, which leaves the namespace as the only
    // ground for refusal.
    cases.push_back({Report("urn:cbr-ru:rep800P:V5.0.4.5", "01.10.2022"), "-1", kNsRefusal});
    cases.push_back({Report(Ns("v6.0"), "01.10.2022"), "-1", kNsRefusal});
    test::ExpectOutcomes(cases);
}

TEST(Form800P, EveryFormCodeOfTheFormReachesItsTextToXmlEntry) {
    const DispatchRow *row = FindDispatchRow(8000);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->toXml, &kForm800P);
    for (const char *code : {"KJF", "FJF", "GJF"}) {
        const Conversion r = test::RunConversion(test::QuarnReport(
            code, "0409800", Ns("v5.0"), "BEGIN_FORM F814 FULL\n\"1\",\"2\",\"3\",\"\",\"\"\nEND_FORM F814 0",
            "01.07.2021"));
        ASSERT_EQ(r.code, "0") << code << ": " << r.message;
        EXPECT_NE(r.result.find("<Ф800P xmlns="), std::string::npos) << code;
        // The last two values of the line are empty and must leave no attributes, hence the
        // closing directly after ЗначГр5.
        EXPECT_NE(r.result.find("<Данные НомСтроки=\"1\" ЗначГр4=\"2\" ЗначГр5=\"3\" />"), std::string::npos) << code;
    }
}

TEST(Form800P, Division806ByRangesAndByLists) {
    // Expected divisions under the three ways of dividing; 0 means the row belongs to none.
    struct Case {
        const char *number;
        int ranges, lists, v50;
    };
    // The ranges turn over at 13/14, 23/24 and 35/36 and end at 38. The lists disagree with them
    // at 14 (2 by range, 1 by list), 36 (4 against 3) and 39 (0 against 4). The letter suffix is
    // case-sensitive, while surrounding spaces are ignored.
    const Case cases[] = {
        {"1", 1, 1, 1},   {"2.1", 1, 1, 1},   {"13", 1, 1, 1}, {"14", 2, 1, 1}, {"16.2.1", 2, 2, 2}, {"23", 2, 2, 2},
        {"24", 3, 3, 3},  {"35", 3, 3, 3},    {"36", 4, 3, 3}, {"38", 4, 4, 4}, {"39", 0, 4, 4},     {"40", 0, 0, 0},
        {"5а", 0, 1, 1},  {"5А", 0, 0, 0},    {"", 0, 0, 0},   {" 7 ", 1, 1, 1}, {"0", 0, 0, 0},     {"-3", 0, 0, 0},
        // The rows v5.0 adds.
        {"4а", 0, 0, 1},  {"17а", 0, 0, 2},   {"17а.1", 0, 0, 2},
        // A number with no integer key is in no division.
        {"1e1", 0, 0, 0}, {".5", 0, 0, 0},
    };
    for (const Case &c : cases) {
        // An empty list selects the division by ranges.
        EXPECT_EQ(Division806(c.number, {}), c.ranges) << c.number;
        EXPECT_EQ(Division806(c.number, kDivisionListsV30), c.lists) << c.number;
        EXPECT_EQ(Division806(c.number, kDivisionListsV50), c.v50) << c.number;
    }
}

// The quoted reading splits a line once and gives what the core's quoted copy
// gives value by value.
TEST(Form800P, QuotedValuesSplitOnceAsTheQuotedCopyReadsThem) {
    const char *lines[] = {
        "\"1\",\"a\",\"\"",       " \" 2 \",\"b\" ",      "\"one\"",          "",
        "\"\",\"\",\"\"",         "\"a\"b\",\"c\"",      "\",\"x\"",        "\"a\",\"b\",",
        "\"a\",\",\"b\"",        "no quotes",            "\"&quot;\",\"~\"",
    };
    for (const char *line : lines) {
        const std::vector<std::string> split = QuotedCsvValues(line);
        // Goes two values past the end: for a line of three values, 4 and 5 must also read as
        // empty in both functions.
        for (int k = 1; k <= static_cast<int>(split.size()) + 2; ++k) {
            const std::string copy = QuotedCsvValue(line, k);
            const std::string mine = k <= static_cast<int>(split.size()) ? split[static_cast<std::size_t>(k - 1)] : "";
            // The copy keeps its surrounding quotes and the split drops them, so they are put back
            // before comparing.
            EXPECT_EQ("\"" + mine + "\"", copy) << line << " value " << k;
        }
    }
}

TEST(Form800P, ReasonCodeIsTheCharacterBeforeTheReasonsFirst) {
    // Starts as a character no reason yields, so the empty reason is seen to leave the slot
    // untouched. The same slot is then reused to show that each later call overwrites it: '2'
    // gives '1', '3' gives '2'.
    std::string slot = "x";
    PrecedingChar(slot, "");
    EXPECT_EQ(slot, "x");
    PrecedingChar(slot, "2-Операции по статье не осуществлялись");
    EXPECT_EQ(slot, "1");
    PrecedingChar(slot, "3-Операции по статье осуществлялись, но имеется нулевой остаток");
    EXPECT_EQ(slot, "2");
}

// A reason is read trimmed in every version; one that does not begin with
// the digit of a code is refused naming its row and itself.
TEST(Form800P, ReasonsAreReadTrimmedAndRefusedWithoutTheirCode) {
    struct Case {
        const char *reason;
        const char *written;  // the КодПричины written, empty for no parked row, or the refusal
    } cases[] = {
        {"  2-Операции", "1"},
        {"\t3-Операции ", "2"},
        {" ", ""},
        {"#2-Операции", "-1 в Quarn-file причина неопубликования строки 5 раздела F806 не начинается с кода: \"#2-Операции\""},
        {"=", "-1 в Quarn-file причина неопубликования строки 5 раздела F806 не начинается с кода: \"=\""},
        {"0-Операции", "-1 в Quarn-file причина неопубликования строки 5 раздела F806 не начинается с кода: \"0-Операции\""},
        {"Операции", "-1 в Quarn-file причина неопубликования строки 5 раздела F806 не начинается с кода: \"Операции\""},
    };
    for (const char *version : {"v1.0", "v3.0"}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(version) + " " + c.reason);
            // The reason is the fourth value of row 5, which is the row number the refusals quote.
            const Conversion r = test::RunConversion(Report(
                Ns(version), "01.07.2021",
                "BEGIN_FORM F806 FULL\n\"5\",\"1\",\"\",\"" + std::string(c.reason) + "\",\"\",\"\",\"\"\nEND_FORM F806 0"));
            const std::string written(c.written);
            // A written code is a single digit or empty, so the "-1" prefix is enough to tell a
            // refusal from it.
            if (written.starts_with("-1")) {
                EXPECT_EQ(r.code + " " + r.message, written);
                continue;
            }
            ASSERT_EQ(r.code, "0") << r.message;
            // The blank reason trims to nothing, and then the whole block must be absent, not
            // merely empty.
            EXPECT_EQ(Contains(r.result, "<НеопублСтатьи>"), !written.empty());
            if (!written.empty()) {
                EXPECT_TRUE(Contains(r.result, "КодПричины=\"" + written + "\"")) << r.result;
            }
        }
    }
}

}  // namespace
}  // namespace quarnxml::form800p
