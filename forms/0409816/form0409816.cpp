// Form 0409816: a table of articles and sub-articles under a date element,
// one report element per table section; text to XML only.
#include "forms/0409816/form0409816.h"

#include "core/dates.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "forms/shared/article_tree.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409816 {
namespace {

// WriteData picks the table sections by `sections`; WriteArticleTable gets the whole table for the
// rest.
constexpr ArticleTable kTable{
    .sections = {"F816_1", "F816_1S"},
    .rules = ArticleRules::ClosedByNextLine,
    .kindAlways = false,
    .articleOpen = "<строка ПорНомер=",
    .articleClose = "</строка>",
    .subOpen = " <подстатьи ПорНомерПодст=",
};
constexpr std::string_view kDateSections[] = {"F816_2", "F816_2S"};

// The date of the first date section, quoted; two quotes without one.
std::string ReadDate2(const Context &ctx) {
    const std::vector<WalkedSection> dates = WalkSections(ctx, kDateSections);
    // front() needs a non-empty list. The result carries its own quotes, as WriteData appends it
    // to Дата2= unquoted.
    if (dates.empty()) return "\"\"";
    return Quoted(DottedDateToIso(QuotedValue(BodyLine(ctx, dates.front().body, 1), 1)));
}

// The second date is read once and repeated in every report element: with both F816_1 and F816_1S
// present, two Отчет elements carry the same Дата2. Without a table section nothing is added.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const std::string date2 = ReadDate2(ctx);
    for (const WalkedSection &table : WalkSections(ctx, kTable.sections)) {
        ctx.OutputLines.Add("<Отчет>");
        ctx.OutputLines.Add("<дата Дата1=" + Quoted(ctx.ReportDate) + " Дата2=" + date2 + ">");
        // Declared inside the loop, so each table section starts with a count of 0 and none
        // carries over from the section before.
        int subNumber = 0;
        WriteArticleTable(ctx, kTable, table.body, subNumber, ctx.OutputLines);
        ctx.OutputLines.Add("</дата>");
        ctx.OutputLines.Add("</Отчет>");
    }
}

// The null stands where a form that is also converted back names its ReadData.
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409816:v0.3.4.5", From(Dotted("01.01.2016")), {}, WriteData, nullptr},
};

// Both descriptors share this list through kIdentity, so a descriptor's key must appear here: 816
// gives KRM, 8161 gives KSO.
constexpr KeyedCode kCodes[] = {{816, "KRM"}, {8161, "KSO"}};
constexpr FormIdentity kIdentity{.kind = IdentityKind::ByKey, .root = "Ф0409816", .byKey = kCodes};

constexpr ToXmlRules kRules816{.dataOpen = "<Данные816 Ид=\"1\">", .dataClose = "</Данные816>"};

}  // namespace

const FormDescriptor kForm0409816{
    .key = 816,
    .number = "816",
    .identity = kIdentity,
    .versions = kVersions,
    .noData = {.ftx4Section = "F816_FTX4"},
    .toXml = kRules816,
};

// The number stays 816, matching the shared Ф0409816 root and Данные816 element; only the key
// tells the variants apart.
const FormDescriptor kForm0409816S{
    .key = 8161,
    .number = "816",
    .identity = kIdentity,
    .versions = kVersions,
    .noData = {.ftx4Section = "F816S_FTX4"},
    .toXml = kRules816,
};

}  // namespace quarnxml::form0409816
