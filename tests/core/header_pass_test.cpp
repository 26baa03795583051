/*
 * Checks the header pass one line at a time: what EscapeLineAndReadHeader returns for a line, and
 * what it leaves in the Context it is given. The escaping test compares returned text and takes a
 * new Context for each case. The other tests go through Pass, which feeds several lines to one
 * Context, so the order of lines matters wherever a value may be kept or replaced. Malformed
 * report lines are expected to surface as EMalformedReport with an exact message.
 */
#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/header_pass.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

TEST(EscapeLineAndReadHeader, EscapesInOnePassThenDeletesSlashPairs) {
    // Tildes are consumed from left to right: in "~~~^" the first two give "~" and the remaining
    // "~^" gives "&quot;", while in "~~^" the pair is used up first and the caret stays plain.
    // Slash deletion takes whole pairs, so "///" keeps one, and a lone backslash survives.
    struct Case {
        const char *in;
        const char *out;
    } cases[] = {
        {"a & b", "a &amp; b"},
        {"<a href='x'>", "&lt;a href=&apos;x&apos;&gt;"},
        {"&lt;", "&amp;lt;"},  // an entity in the input is escaped again
        {"~^", "&quot;"},
        {"~~", "~"},
        {"~~~~", "~~"},
        {"~~^", "~^"},  // a tilde, then a caret
        {"~~~^", "~&quot;"},
        {"~ ^ ~", "~ ^ ~"},
        {"http://host/x", "http:host/x"},
        {"///", "/"},
        {"C:\\\\dir\\\\file \\ one", "C:dirfile \\ one"},
        {"\"BNK_SNAME\",\"A ~^B~^ & C\"", "\"BNK_SNAME\",\"A &quot;B&quot; &amp; C\""},
        {"", ""},
    };
    for (const auto &c : cases) {
        Context ctx = test::MakeContext();
        EXPECT_EQ(EscapeLineAndReadHeader(ctx, c.in), c.out) << c.in;
    }
}

// Drops the returned text and keeps only the state gathered in the Context. An exception from any
// line passes through to the caller, which the refusal test relies on.
Context Pass(std::initializer_list<const char *> lines) {
    Context ctx = test::MakeContext();
    for (const char *l : lines) EscapeLineAndReadHeader(ctx, l);
    return ctx;
}

TEST(EscapeLineAndReadHeader, ReadsTheReportLine) {
    const Context ctx = Pass({"x", "BEGIN_REPORT   KME  01.01.2019 10.01.2019   12:30 01.01.2016 0012 0003 Bank"});
    EXPECT_TRUE(ctx.ReportLineRead);
    EXPECT_EQ(ctx.FormCode, "KME");
    EXPECT_EQ(ctx.ReportDate, "2019-01-01");
    EXPECT_EQ(ctx.SignDate, "2019-01-10");
    EXPECT_EQ(ctx.FormTime, "12:30:00");

    // A later line of the same form code is read again; one of another code is not.
    const Context again = Pass({"BEGIN_REPORT KME 01.01.2019 10.01.2019 12:30",
                                "BEGIN_REPORT KHM 01.02.2019 10.02.2019 13:30",
                                "BEGIN_REPORT KME 01.03.2019 10.03.2019 14:30"});
    // Had the KHM line been taken, the code would now be KHM and the last KME line would be the
    // foreign one, leaving the February dates.
    EXPECT_EQ(again.FormCode, "KME");
    EXPECT_EQ(again.ReportDate, "2019-03-01");
    EXPECT_EQ(again.SignDate, "2019-03-10");
    EXPECT_EQ(again.FormTime, "14:30:00");

    // The bare keyword after a leading space is neither read as a report line nor refused for its
    // missing dates.
    const Context none = Pass({"BEGIN_FORM SOD_ME FULL", " BEGIN_REPORT"});
    EXPECT_FALSE(none.ReportLineRead);
    EXPECT_EQ(none.FormCode, "");
}

// The dates and the time go into the root as they stand: each must be one,
// and a header line without one is refused naming what it lacks, so that
// none is written as a piece of itself ("T:00").
TEST(EscapeLineAndReadHeader, RefusesDatesAndTimesThatAreNoneOrMissing) {
    // The line is escaped before its fields are checked, so a "<" inside a date appears in the
    // message as "&lt;", while a bare quote stays as it is.
    struct Case {
        const char *line;
        const char *message;
    } cases[] = {
        {"BEGIN_REPORT KME", "в Quarn-file в строке BEGIN_REPORT нет даты отчета, даты подписания, времени формирования"},
        {"BEGIN_REPORT KME 01.01.2019", "в Quarn-file в строке BEGIN_REPORT нет даты подписания, времени формирования"},
        {"BEGIN_REPORT KME 01.01.2019 10.01.2019", "в Quarn-file в строке BEGIN_REPORT нет времени формирования"},
        {"BEGIN_REPORT KME 1.3.2019 10.03.2019 14:30", "недопустимая дата 1.3.2019"},
        {"BEGIN_REPORT KME 31.02.2019 10.03.2019 14:30", "недопустимая дата 31.02.2019"},
        {"BEGIN_REPORT KME 2019-03-01 10.03.2019 14:30", "недопустимая дата 2019-03-01"},
        {"BEGIN_REPORT KME 01.03.2019 2019-03-10 14:30", "недопустимая дата 2019-03-10"},
        {"BEGIN_REPORT KME 01.03.2019 31.04.2019 14:30", "недопустимая дата 31.04.2019"},
        {"BEGIN_REPORT KME 01.03.2019 10.03.20<19 14:30", "недопустимая дата 10.03.20&lt;19"},
        {"BEGIN_REPORT KME 01.03.2019 10.03.2019 24:00", "недопустимое время 24:00"},
        {"BEGIN_REPORT KME 01.03.2019 10.03.2019 9:30", "недопустимое время 9:30"},
        {"BEGIN_REPORT KME 01.03.2019 10.03.2019 12:30\"", "недопустимое время 12:30\""},
        {"BEGIN_REPORT KME 01.03.2019 10.03.2019 12:30:15", "недопустимое время 12:30:15"},
    };
    for (const auto &c : cases) {
        try {
            Pass({c.line});
            ADD_FAILURE() << c.line;
        } catch (const EMalformedReport &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Edge values that must pass: a leap day and the last minute of a day.
    const Context ctx = Pass({"BEGIN_REPORT KME 29.02.2020 01.03.2020 23:59"});
    EXPECT_EQ(ctx.SignDate + "T" + ctx.FormTime, "2020-03-01T23:59:00");
}

TEST(EscapeLineAndReadHeader, ReadsQuotedHeaderKeys) {
    const Context ctx = Pass({
        R"("BNK_REGN","0012")",
        R"("BNK_NAME","Полное")",
        R"("BNK_NFIL","5")",
        R"("BNK_SNAME","A & B")",
        R"("BNK_EMAIL_IS","x@y.ru")",
        R"("BNK_TYPE","P" "BNK_STATE")",  // both keys take the line's second value
        R"(BNK_FILN,"7")",                // a key without its quotes is not one
        R"("BNK_RUK_FIO","Старый")",
        R"("BNK_RUK_FIO","Новый")",
    });
    // Values are stored already escaped, and a repeated key keeps its last value.
    EXPECT_EQ(ctx.RegNum, "0012");
    EXPECT_EQ(ctx.Header.BNK_NAME, "Полное");
    EXPECT_EQ(ctx.Header.BNK_NFIL, "5");
    EXPECT_EQ(ctx.ShortName, "A &amp; B");
    EXPECT_EQ(ctx.Header.BNK_EMAIL_IS, "x@y.ru");
    EXPECT_EQ(ctx.Header.BNK_TYPE, "P");
    EXPECT_EQ(ctx.Header.BNK_STATE, "P");
    EXPECT_EQ(ctx.FilialNum, "");
    EXPECT_EQ(ctx.Header.BNK_RUK_FIO, "Новый");
    EXPECT_FALSE(ctx.ReportLineRead);
}

TEST(EscapeLineAndReadHeader, TerritorialCodeFallsBackToOkato) {
    struct Case {
        const char *what;
        // A view that owns nothing: its strings live as long as the brace-initialized array below,
        // so a Case copied out of it would dangle.
        std::initializer_list<const char *> lines;
        const char *tuCode;
    } cases[] = {
        {"no BNK_KOD_KP", {R"("BNK_SOATO","45286")"}, "45"},
        {"empty BNK_KOD_KP after BNK_SOATO", {R"("BNK_SOATO","45286")", R"("BNK_KOD_KP","")"}, "45"},
        {"BNK_KOD_KP wins", {R"("BNK_KOD_KP","92")", R"("BNK_SOATO","45286")"}, "92"},
        {"set once, kept by a later BNK_SOATO", {R"("BNK_SOATO","45286")", R"("BNK_SOATO","11000")"}, "45"},
        {"neither key", {"x"}, ""},
    };
    // The fallback takes the first two characters, "45" from "45286", and only while the code is
    // empty, so here the first BNK_SOATO wins, unlike a repeated BNK_RUK_FIO.
    for (const auto &c : cases) EXPECT_EQ(Pass(c.lines).TuCode, c.tuCode) << c.what;
}

}  // namespace
}  // namespace quarnxml
