#include <gtest/gtest.h>

#include "core/header_pass.h"
#include "support/fixtures.h"

namespace quarnxml {
namespace {

TEST(EscapeLineAndReadHeader, EscapesInOnePassThenDeletesSlashPairs) {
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

Context Pass(std::initializer_list<const char *> lines) {
    Context ctx = test::MakeContext();
    for (const char *l : lines) EscapeLineAndReadHeader(ctx, l);
    return ctx;
}

TEST(EscapeLineAndReadHeader, ReadsTheReportLine) {
    const Context ctx = Pass({"x", "BEGIN_REPORT   KME  01.01.2019 10.01.2019   12:30 01.01.2016 0012 0003 Bank"});
    EXPECT_TRUE(ctx.Flag);
    EXPECT_EQ(ctx.FormCode, "KME");
    EXPECT_EQ(ctx.ReportDate, "2019-01-01");
    EXPECT_EQ(ctx.SignDate, "2019-01-10");
    EXPECT_EQ(ctx.FormTime, "12:30:00");
    EXPECT_EQ(ctx.WorkText2, "12:30");

    // A later line of the same form code is read again; one of another code is not.
    const Context again = Pass({"BEGIN_REPORT KME 01.01.2019 10.01.2019 12:30",
                                "BEGIN_REPORT KHM 01.02.2019 10.02.2019 13:30",
                                "BEGIN_REPORT KME 1.3.2019 10.03.2019 14:30"});
    EXPECT_EQ(again.FormCode, "KME");
    EXPECT_EQ(again.ReportDate, "YYYY-MM-DD");
    EXPECT_EQ(again.SignDate, "2019-03-10");
    EXPECT_EQ(again.FormTime, "14:30:00");

    const Context none = Pass({"BEGIN_FORM SOD_ME FULL", " BEGIN_REPORT"});
    EXPECT_FALSE(none.Flag);
    EXPECT_EQ(none.FormCode, "");

    const Context bare = Pass({"BEGIN_REPORT KME"});
    EXPECT_EQ(bare.ReportDate, "");
    EXPECT_EQ(bare.FormTime, ":00");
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
    EXPECT_EQ(ctx.RegNum, "0012");
    EXPECT_EQ(ctx.Header.BNK_NAME, "Полное");
    EXPECT_EQ(ctx.Header.BNK_NFIL, "5");
    EXPECT_EQ(ctx.Header.BNK_N, "");
    EXPECT_EQ(ctx.ShortName, "A &amp; B");
    EXPECT_EQ(ctx.Header.BNK_EMAIL_IS, "x@y.ru");
    EXPECT_EQ(ctx.Header.BNK_TYPE, "P");
    EXPECT_EQ(ctx.Header.BNK_STATE, "P");
    EXPECT_EQ(ctx.FilialNum, "");
    EXPECT_EQ(ctx.Header.BNK_RUK_FIO, "Новый");
    EXPECT_FALSE(ctx.Flag);
}

TEST(EscapeLineAndReadHeader, TerritorialCodeFallsBackToOkato) {
    struct Case {
        const char *what;
        std::initializer_list<const char *> lines;
        const char *tuCode;
    } cases[] = {
        {"no BNK_KOD_KP", {R"("BNK_SOATO","45286")"}, "45"},
        {"empty BNK_KOD_KP after BNK_SOATO", {R"("BNK_SOATO","45286")", R"("BNK_KOD_KP","")"}, "45"},
        {"BNK_KOD_KP wins", {R"("BNK_KOD_KP","92")", R"("BNK_SOATO","45286")"}, "92"},
        {"set once, kept by a later BNK_SOATO", {R"("BNK_SOATO","45286")", R"("BNK_SOATO","11000")"}, "45"},
        {"neither key", {"x"}, ""},
    };
    for (const auto &c : cases) EXPECT_EQ(Pass(c.lines).TuCode, c.tuCode) << c.what;
}

}  // namespace
}  // namespace quarnxml
