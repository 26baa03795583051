// Form 0409817: a table of articles and sub-articles under a date element,
// all table sections in one report element; text to XML only.
#include "forms/0409817/form0409817.h"

#include "core/dates.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "forms/shared/article_tree.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409817 {
namespace {

constexpr ArticleTable kTable{
    .sections = {"F817_1", "F817_1S"},
    .rules = ArticleRules::ClosedByKind,
    .kindAlways = true,
    .articleOpen = "   <строка  ПорНомер=",
    .articleClose = "   </строка>",
    .subOpen = "    <подстатьи ПорНомерПодст=",
};
// The tables, then the date sections.
constexpr std::string_view kSections[] = {kTable.sections[0], kTable.sections[1], "F817_2", "F817_2S"};

// The variant with the second table ("F817_1S", known by its END line, or
// by its BEGIN line when it has none) is coded KTO.
void SettleVariant(Context &ctx, const FormDescriptor &form) {
    for (const TextView line : ctx.InputLines)
        if (LineBeginsWith(line, "END_FORM F817_1S ") || LineBeginsWith(line, "BEGIN_FORM F817_1S ")) {
            SetIdentity(ctx, form.identity, "KTO");
            return;
        }
}

// Every table section's articles go into one report element; the second
// date is that of the last date section met.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    LineList articles;
    std::string date2 = "\"\"";
    int subNumber = 0;
    for (const WalkedSection &s : WalkSections(ctx, kSections)) {
        if (s.name == kTable.sections[0] || s.name == kTable.sections[1])
            WriteArticleTable(ctx, kTable, s.body, subNumber, articles);
        else
            date2 = Quoted(DottedDateToIso(RemoveChar(BodyLine(ctx, s.body, 1), '"')));
    }
    ctx.OutputLines.Add(" <Отчет>");
    ctx.OutputLines.Add("  <дата Дата1=" + Quoted(ctx.ReportDate) + " Дата2=" + date2 + ">");
    // One entry of CR LF-ended lines: the document gets an empty line after them.
    ctx.OutputLines.Add(articles.Text());
    ctx.OutputLines.Add("  </дата >");
    ctx.OutputLines.Add(" </Отчет>");
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409817:v0.1.4.5", From(Dotted("01.01.2016")), {}, WriteData, nullptr},
};

}  // namespace

const FormDescriptor kForm0409817{
    .key = 817,
    .number = "817",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409817", .codes = {"KSM", "KTO"}},
    .identityCode = "KSM",
    .versions = kVersions,
    .noData = {.ftx4Section = "F817_FTX4"},
    .toXml = {.dataOpen = "<Данные817 Ид=\"1\">",
              .dataClose = "</Данные817>",
              .afterIdentity = SettleVariant},
};

}  // namespace quarnxml::form0409817
