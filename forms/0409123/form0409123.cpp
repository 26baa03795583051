// Form 0409123: amounts by row code in a main part (the remainder of each
// row) and a reference part (the share volume of each row), in three
// variants with sections of their own. XML to text writes the fixed code
// lists of the report date, the XML giving only the amounts.
#include "forms/0409123/form0409123.h"

#include <array>
#include <string>
#include <unordered_map>

#include "core/codes.h"
#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/0409123/row_codes.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409123 {

// A variant: its key, identity and sections. Key 1232 has none: its data
// element holds both parts without rows, and XML to text writes nothing.
struct Variant {
    std::int32_t key;
    std::string_view letters;
    std::string_view identityCode;
    std::string_view main;
    std::string_view reference;
    std::string_view noData;
};

// key, code letters, identity code, main, reference and no-data sections
constexpr Variant kVariants[] = {
    {123, "LN", "KLN", "F123D", "F123DS", "F123D_FTX4"},
    {1231, "AN", "KAN", "F123B", "F123BS", "F123_FTX4"},
    {1232, "SP", "KSP", {}, {}, {}},
};
constexpr auto kCodes = KeyedCodesOf(kVariants, &Variant::identityCode);

const Variant &VariantOf(const FormDescriptor &form) {
    for (const Variant &v : kVariants)
        if (v.key == form.key) return v;
    return kVariants[0];
}

// A part of the data element, as both directions read it: its container,
// its row element, whose attribute of the same name holds the row's code,
// and the attribute of the amount; value 1 of a line is the code, value 2
// the amount.
struct Part {
    std::string_view container;
    std::string_view row;
    std::string_view amount;
    std::string_view Variant::*section;
    std::span<const DatedCode> (*codes)();
};

constexpr Part kParts[] = {
    {"ОсновнойРаздел", "НомерСтроки", "Остаток", &Variant::main, MainRowCodes},
    {"Справочно", "НомерСтрокиСправ", "ОбъемАкций", &Variant::reference, ReferenceRowCodes},
};

// Both parts are written, with or without rows; a line without an amount
// gives none.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const Variant &variant = VariantOf(form);
    for (const Part &part : kParts) {
        ctx.OutputLines.Add(StartTag(part.container));
        const std::string opening = "<" + std::string(part.row) + " ";
        if (!(variant.*part.section).empty())
            for (const SectionLine &l : ReadSection(ctx, form, variant.*part.section)) {
                if (TrimView(l[2]).empty()) continue;
                ctx.OutputLines.Add(ElementLine(opening).Always(part.row, l[1]).Always(part.amount, l[2]).Close("/>"));
            }
        ctx.OutputLines.Add(EndTag(part.container));
    }
}

// The amounts of one part by code, from every record whatever its path; of
// several records of one code the last counts.
using Amounts = std::unordered_map<std::string, std::string>;

std::array<Amounts, std::size(kParts)> ReadAmounts(const NodeTable &nodes) {
    std::array<Amounts, std::size(kParts)> amounts;
    std::array<std::string, std::size(kParts)> codeNames, amountNames;
    for (std::size_t k = 0; k < std::size(kParts); ++k) {
        codeNames[k] = std::string(kParts[k].row) + "=";
        amountNames[k] = std::string(kParts[k].amount) + "=";
    }
    for (int i = 1; i <= nodes.Count(); ++i)
        for (std::size_t k = 0; k < std::size(kParts); ++k) {
            std::string code = ReadXmlAttribute(nodes[i].comm, codeNames[k]);
            if (!code.empty()) amounts[k][std::move(code)] = ReadXmlAttribute(nodes[i].comm, amountNames[k]);
        }
    return amounts;
}

// The amount of a code; empty when no record gives one.
std::string_view AmountOf(const Amounts &amounts, std::string_view code) {
    const auto it = amounts.find(std::string(code));
    return it == amounts.end() ? std::string_view() : std::string_view(it->second);
}

// Every part lists the codes of the date's list, a code without an amount
// with "0".
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const Variant &variant = VariantOf(form);
    ctx.WorkList5.Clear();
    if (variant.main.empty()) return;
    const platform::Date date = RootReportDate(ctx);
    const auto amounts = ReadAmounts(ctx.XmlNodes);
    for (std::size_t k = 0; k < std::size(kParts); ++k) {
        const Part &part = kParts[k];
        const std::vector<std::string_view> codes = CodesAt(part.codes(), date);
        // The reference part starts at its first amount, or writes every
        // code when it has none.
        bool writing = &part == &kParts[0];
        if (!writing) {
            writing = true;
            for (std::string_view code : codes) writing = writing && AmountOf(amounts[k], code).empty();
        }
        ctx.WorkList5.Add(BeginForm(variant.*part.section));
        for (std::string_view code : codes) {
            const std::string_view amount = AmountOf(amounts[k], code);
            writing = writing || !amount.empty();
            if (writing) ctx.WorkList5.Add(ValueLine({code, amount.empty() ? std::string_view("0") : amount}));
        }
        ctx.WorkList5.Add(EndForm(variant.*part.section));
    }
    ReadNoDataSection(ctx, ctx.CurrentRootElement, variant.noData);
}

namespace {

// The v0.1.4.2 window differs by direction.
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409123:v0.1.4.2", Before(Dotted("02.01.2017")), From(Dotted("02.01.2015")),
     WriteData, ReadData},
    {"urn:cbr-ru:rep0409123:v1.0.4.5", From(Dotted("02.01.2017")), From(Dotted("02.01.2017")),
     WriteData, ReadData},
    {"urn:cbr-ru:rep0409123:v2.0.4.5", From(Dotted("02.01.2019")), From(Dotted("02.01.2019")),
     WriteData, ReadData},
    {"urn:cbr-ru:rep0409123:v2.1.4.5", From(Dotted("01.09.2020")), From(Dotted("01.09.2020")),
     WriteData, ReadData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Has, report_kind::OkudIs, report_kind::LastIs, report_kind::KindPer,
      report_kind::When;
using enum report_kind::Subject;
constexpr Rule kEarly[] = {
    {.when = {OkudIs("0409123")}, .section = "F123_PR", .sectionEnd = "END_FORM F123_PR",
     .cases = {When(Has(ReportFormCode, "SP"), KindPer("ПоКапиталу", "суточная")),
               When(LastIs("\"3\""), KindPer("ПНКО", "полугодовая")),
               When(LastIs("\"2\""), KindPer("ПНКО", "квартальная"))}},
};
}  // namespace kind_rules

// The variants a root of the form is told apart by, the last that holds
// deciding: every report is 1231 but one on the office's demand.
constexpr XmlKindRule kKinds[] = {
    {{}, {}, 1231, true},
    {"ПоТребТУ", {}, 123},
};

constexpr FormDescriptor Describe(const Variant &v) {
    return {
        .key = v.key,
        .number = "123",
        .codeLetters = v.letters,
        .identity = {.kind = IdentityKind::ByKey, .root = "Ф0409123", .byKey = kCodes},
        .identityCode = v.identityCode,
        .versions = kVersions,
        // The no-data section's texts lead the explanation; its one line's
        // code, or an empty one, goes to НетДанных.
        .noData = {.ftx4Section = v.noData, .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
        .toXml = {.dataOpen = "<Данные123 Ид=\"1\">", .dataClose = "</Данные123>",
                  .reportKind = {.early = kind_rules::kEarly}},
        .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:rep0409123:v0.1.4.2  or v1.0.4.5 or v2.1.4.5"},
        .recognition = {.kinds = kKinds},
    };
}

}  // namespace

constinit const FormDescriptor kForm0409123 = Describe(kVariants[0]);
constinit const FormDescriptor kForm0409123AN = Describe(kVariants[1]);
constinit const FormDescriptor kForm0409123SP = Describe(kVariants[2]);

}  // namespace quarnxml::form0409123
