// The two drivers on descriptors of the tests' own: what each field and
// hook makes them do.
#include <gtest/gtest.h>

#include "core/quarn_out.h"
#include "support/corpus.h"
#include "support/fixtures.h"
#include "support/roundtrip.h"

namespace quarnxml {
namespace {

// An XML report of form 0409024's frame dated `date` (YYYY-MM-DD).
std::string XmlReport(std::string_view date, std::string_view ns = "urn:cbr-ru:rep0409024:v0.1.4.5") {
    std::string xml = test::LoadCase("0409024/template.xml").input;
    xml = test::ReplaceFirst(xml, "ОтчДата=\"2019-07-01\"", "ОтчДата=\"" + std::string(date) + "\"");
    return test::ReplaceFirst(xml, "urn:cbr-ru:rep0409024:v0.1.4.5", ns);
}

template <const char *kBody>
void ReadMarked(Context &ctx, const FormDescriptor &) {
    ctx.WorkList5.Add(BeginForm("T"));
    ctx.WorkList5.Add(ValueLine({kBody}));
    ctx.WorkList5.Add(EndForm("T"));
}
constexpr char kEarly[] = "early", kLate[] = "late";

constexpr FormVersion kTwoBodies[] = {
    {"urn:cbr-ru:rep0409024:v0.1.4.5", {}, Between(Dotted("01.01.2016"), Dotted("01.01.2019")), nullptr,
     ReadMarked<kEarly>},
    {"urn:cbr-ru:rep0409024:v0.1.4.5", {}, From(Dotted("01.01.2019")), nullptr, ReadMarked<kLate>},
};
constexpr FormDescriptor kTwoBodyForm{
    .key = 24, .number = "024", .setter = &SetFormIdentity24, .setterCode = "KME", .versions = kTwoBodies};

// Two bodies under one namespace: the root's report date picks the one that runs.
TEST(XmlToTextDriver, TheReportDateChoosesAmongVersionsOfOneNamespace) {
    struct Case {
        const char *date;
        const char *code;
        const char *marked;  // the body's line, or the refusal
    } cases[] = {
        {"2017-07-01", "0", "\"early\""},
        {"2019-01-01", "0", "\"late\""},
        {"2024-07-01", "0", "\"late\""},
        {"2015-12-31", "-1", "в XML-file несовпадение версии МетаДанных и даты отчетности"},
    };
    for (const Case &c : cases) {
        const Conversion r = test::RunForm(kTwoBodyForm, XmlReport(c.date));
        ASSERT_EQ(r.code, c.code) << c.date << ": " << r.message;
        if (r.code == "0")
            EXPECT_NE(r.result.find(c.marked), std::string::npos) << c.date;
        else
            EXPECT_EQ(r.message, c.marked);
    }
    const Conversion other = test::RunForm(kTwoBodyForm, XmlReport("2019-07-01", "urn:cbr-ru:rep0409024:v9"));
    EXPECT_EQ(other.code, "-1");
    EXPECT_EQ(other.message, "версии МетаДанных<>urn:cbr-ru:rep0409024:v0.1.4.5");
}

}  // namespace
}  // namespace quarnxml
