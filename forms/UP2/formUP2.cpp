// Form UP2: guarantees, one main line each with up to four continuation
// lines for further activity codes, in variant A ("UP2A") or B ("UP2B", five
// more values). Only text to XML converts; the XML is read and nothing is
// written back.
#include "forms/UP2/formUP2.h"

#include "forms/shared/quoted_rows.h"

namespace quarnxml::formup2 {
namespace {

constexpr std::string_view kVariantA = "UP2A", kVariantB = "UP2B";
constexpr int kFurtherLines = 4;

constexpr QuotedAttr kDeal[] = {
    Copy("ПНомСделки", 1),
    Copy("Наим_Принципала", 3),
    Copy("ТипПринципала", 2),
    Copy("ОГРН_Принципала", 4).If(2, "1"),
    Copy("РНКО_Принципала", 4).If(2, "2"),
    Copy("НР_Принципала", 4).If(2, "3"),
    Copy("SWIFTкод_Принципала", 4).JoinedWith(5).If(2, "4"),
    Copy("ИНН_Принципала", 4).If(2, "5"),
    Copy("ВД1_П", 6).Filled(),
    Copy("ВД2_П", 6).OnLine(1).Filled(),
    Copy("ВД3_П", 6).OnLine(2).Filled(),
    Copy("ВД4_П", 6).OnLine(3).Filled(),
    Copy("ВД5_П", 6).OnLine(4).Filled(),
    Copy("КодОтношПринципала_сКО", 7).Filled(),
    Copy("КодВидаОбяз_П", 8),
    Copy("РасшИ_П", 9).If(8, "И"),
    Copy("ЦельКредита_П", 10).Filled(),
    Copy("Наим_Бенефициара", 13).Filled(),
    Copy("ТипБенефициара", 12),
    Copy("ОГРН_Бенефициара", 14).If(12, "1"),
    Copy("РНКО_Бенефициара", 14).If(12, "2"),
    Copy("НР_Бенефициара", 14).If(12, "3"),
    Copy("SWIFTкод_Бенефициара", 14).JoinedWith(15).If(12, "4"),
    Copy("ИНН_Бенефициар", 14).If(12, "5"),
    Copy("ВД1_Б", 16).Filled(),
    Copy("ВД2_Б", 16).OnLine(1).Filled(),
    Copy("ВД3_Б", 16).OnLine(2).Filled(),
    Copy("ВД4_Б", 16).OnLine(3).Filled(),
    Copy("ВД5_Б", 16).OnLine(4).Filled(),
    Copy("КодОтношБенефициара_сКО", 17).Filled(),
    Copy("ОтчДатаПлан", 22).AsDate().Filled().InSecondVariant(),
    Copy("НомСделкиПлан", 23).Filled().InSecondVariant(),
    Copy("ФлагПролонгации", 24).Filled().InSecondVariant(),
    Copy("ОтчДатаПролонгируемойСделки", 25).AsDate().Filled().InSecondVariant(),
    Copy("НомПролонгируемойСделки", 26).Filled().InSecondVariant(),
    Copy("СуммаОбяз_Принципала", 11).Filled(),
    Copy("СрокГарантии", 18).AsDate().Filled(),
    Copy("СуммаГарантии", 19).Filled(),
    Copy("ВидГарантии", 20).Filled(),
    Copy("РазмерВознаграждения", 21).Filled("0"),
};
constexpr QuotedElement kDealElement{"<Сделка", kDeal, "></Сделка>"};

constexpr std::string_view kVariants[] = {kVariantA, kVariantB};

void ChooseVariant(Context &ctx, const FormDescriptor &form) { ChooseVariant(ctx, form.identity, kVariants); }

// A further line of a deal: no number, "K" in value 2.
bool Continues(const QuotedCsvLine &line) { return line.Empty(1) && line[2] == "\"K\""; }

constexpr QuotedSection kSections[] = {{kVariantA}, {kVariantB, true}};

// One Гарантии per section; a line with a number is a deal, the
// continuation lines right after it (up to four) give its further activity
// codes; other lines give nothing.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    WriteQuotedSections(ctx, {kSections, "<Гарантии>", "</Гарантии>", kDealElement, true, kFurtherLines, Continues});
}

constexpr FormVersion kVersions[] = {{"urn:cbr-ru:repUP2:v1.1.4.5", From(Dotted("01.01.2010")), {}, WriteData}};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Is, report_kind::SetOkud, report_kind::Always;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {Is(SodFormCode, "UP2")}, .cases = {Always(SetOkud("0409999"))}},
};
}  // namespace kind_rules

// The contents form codes whose root carries no ОКУД.
constexpr std::string_view kWithoutOkud[] = {"UP2", "UP2B"};

constexpr XmlAnywhereRule kAnywhere[] = {
    {190, RootMark("ФUP2")},
};

}  // namespace

const FormDescriptor kFormUP2{
    .key = 4444,
    .number = "UP2",
    .identity = {.root = "ФUP2", .codes = {"KCJ", "KDJ"}},
    .versions = kVersions,
    .noData = {.ftx4Section = "FUP2A_FTX4"},
    .toXml = {.dataOpen = "<ДанныеUP2 Ид=\"1\">", .dataClose = "</ДанныеUP2>", .afterIdentity = ChooseVariant,
              .withoutOkudFor = kWithoutOkud, .reportKind = {.early = kind_rules::kEarly}},
    .toText = {.convertsNothing = true},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::formup2
