// Form UP1: deals, one line each, in variant A ("UP1A") or B ("UP1B", five
// more values). Only text to XML converts; the XML is read and nothing is
// written back.
#include "forms/UP1/formUP1.h"

#include "forms/shared/quoted_rows.h"

namespace quarnxml::formup1 {
namespace {

constexpr std::string_view kVariantA = "UP1A", kVariantB = "UP1B";

constexpr QuotedAttr kDeal[] = {
    Copy("НомерСделки", 1),
    Copy("ВидСделки", 3),
    Copy("СделкаИное", 4).If(3, "ИИ"),
    Copy("УслИдентКод", 5),
    Copy("ОГРН_КА", 7).If(5, "1"),
    Copy("РНКО_КА", 7).If(5, "2"),
    Copy("НР_КА", 7).If(5, "3"),
    Copy("СВИФТ_КА", 7).JoinedWith(8).If(5, "4"),
    Copy("ИНН_КА", 7).If(5, "5"),
    Copy("ПериодичВыплат", 14),
    Copy("ВыплатыИное", 15).If(14, "5"),
    Copy("ОтчДатаПлан", 18).AsDate().Filled().InSecondVariant(),
    Copy("НомСделкиПлан", 19).Filled().InSecondVariant(),
    Copy("ПризПролонг", 20).Filled().InSecondVariant(),
    Copy("ОтчДатаПролонг", 21).AsDate().Filled().InSecondVariant(),
    Copy("НомСделкиПролонг", 22).Filled().InSecondVariant(),
    Copy("НаименованиеНИ", 2),
    Copy("НаименованиеКА", 6),
    Copy("СтоимостьБал", 9).Filled(),
    Copy("СтоимостьОцен", 10).Filled(),
    Copy("ЦенаСделки", 11).Filled(),
    Copy("СрокИспол", 12).AsDate().Filled(),
    Copy("Ставка", 13).Filled(),
    Copy("ВидЗалога", 16).Filled(),
    Copy("БалСтоим", 17).Filled(),
};
constexpr QuotedElement kDealElement{"<Сделка", kDeal, "></Сделка>"};

constexpr std::string_view kVariants[] = {kVariantA, kVariantB};

void ChooseVariant(Context &ctx, const FormDescriptor &form) { ChooseVariant(ctx, form.identity, kVariants); }

constexpr QuotedSection kSections[] = {{kVariantA}, {kVariantB, true}};

// One СведенияОСделках per section, one Сделка per line of it, whatever the
// line holds.
void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    WriteQuotedSections(ctx, {kSections, "<СведенияОСделках>", "</СведенияОСделках>", kDealElement});
}

constexpr FormVersion kVersions[] = {{"urn:cbr-ru:repUP1:v1.1.4.5", From(Dotted("01.01.2010")), {}, WriteData}};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Is, report_kind::SetOkud, report_kind::Always;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {Is(SodFormCode, "UP1")}, .cases = {Always(SetOkud("0409999"))}},
};
}  // namespace kind_rules

// The contents form codes whose root carries no ОКУД.
constexpr std::string_view kWithoutOkud[] = {"UP1A", "UP1B"};

constexpr XmlAnywhereRule kAnywhere[] = {
    {80, RootMark("ФUP1")},
};

}  // namespace

const FormDescriptor kFormUP1{
    .key = 5555,
    .number = "UP1",
    .identity = {.root = "ФUP1", .codes = {"KAJ", "KBJ"}},
    .versions = kVersions,
    .noData = {.ftx4Section = "FUP1A_FTX4"},
    .toXml = {.dataOpen = "<ДанныеUP1 Ид=\"1\">", .dataClose = "</ДанныеUP1>", .afterIdentity = ChooseVariant,
              .withoutOkudFor = kWithoutOkud, .reportKind = {.early = kind_rules::kEarly}},
    .toText = {.convertsNothing = true},
    .recognition = {.anywhere = kAnywhere},
};

}  // namespace quarnxml::formup1
