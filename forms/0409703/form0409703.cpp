// Form 0409703: numbered indicators with a value or a percentage, and the
// violated ratios with their values and dates. Only text to XML converts;
// the XML is read and nothing is written back.
#include "forms/0409703/form0409703.h"

#include "core/dates.h"
#include "core/sections.h"
#include "core/text.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409703 {
namespace {

constexpr std::string_view kIndicators = "F703R1", kRatios = "F703R2";
constexpr std::string_view kSections[] = {kIndicators, kRatios};

// The values are written as the line holds them, in their quotes.
void WriteIndicators(Context &ctx, const SectionBody &body) {
    ctx.OutputLines.Add("<Раздел1>");
    for (int i = body.First(); i <= body.Last(); ++i) {
        const QuotedCsvLine l(ctx.InputLines[i]);
        const std::string value = l.Empty(2) ? " ЗначениеПроцент=" + l[3] : " Значение=" + l[2];
        ctx.OutputLines.Add("<Показатель НомерСтр=" + l[1] + value + "></Показатель>");
    }
    ctx.OutputLines.Add("</Раздел1>");
}

// Rows numbered from 1 in each section; a section without lines writes nothing.
void WriteRatios(Context &ctx, const SectionBody &body) {
    if (!body) return;
    ctx.OutputLines.Add("<Раздел2>");
    int row = 0;
    for (int i = body.First(); i <= body.Last(); ++i) {
        const std::string &line = ctx.InputLines[i];
        const QuotedCsvLine l(line);
        ctx.OutputLines.Add("<Коэффициент НомСтрР2=\"" + IntToStr(++row) + "\" НаимКоэфиц=" + l[1] +
                            " ЗначениеНарушКоэф=" + l[2] + " Дата=\"" + DottedDateToIso(QuotedValue(line, 3)) +
                            "\"></Коэффициент>");
    }
    ctx.OutputLines.Add("</Раздел2>");
}

// Each section in input order, as often as it occurs.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    for (const WalkedSection &s : WalkSections(ctx, kSections)) {
        if (s.name == kIndicators)
            WriteIndicators(ctx, s.body);
        else
            WriteRatios(ctx, s.body);
    }
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409703:v0.1.4.3", From(Dotted("01.01.2016")), {}, WriteData},
};

}  // namespace

const FormDescriptor kForm0409703{
    .key = 703,
    .number = "703",
    .codeLetters = "IQ",
    .identity = {.root = "Ф0409703", .codes = {"KIQ"}},
    .versions = kVersions,
    .noData = {.merge = Ftx4Merge::None, .element = NoData::DataAlways},
    .toXml = {.dataOpen = "<Данные703 Ид=\"1\">", .dataClose = "</Данные703>"},
    .toText = {.convertsNothing = true},
};

}  // namespace quarnxml::form0409703
