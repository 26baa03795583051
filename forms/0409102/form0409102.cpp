// Form 0409102: income and expenses by account symbol. In the text report a
// line per symbol, code and three amounts; in the XML a Символ per symbol
// that carries an amount. The way back to text lists every symbol of the
// form's fixed table, in its order, with zeros where the XML has none.
#include "forms/0409102/form0409102.h"

#include <array>
#include <string>
#include <unordered_map>

#include "core/quarn_out.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/0409102/symbol_table.h"

namespace quarnxml::form0409102 {
namespace {

// A summary of a non-bank credit organisation is bank type "P". Its period
// goes with it: without one the text direction would take the pair from the
// report month, and April or October would make it "Сводный по КО".
constexpr BankTypeRule kNkoBankType[] = {{"Сводный по НКО", "полугодовая", "P", "2"}};

// key, letters, identity code, data section, no-data section, text report
// header. Key 1022 reads the no-data section of key 102; only key 1021 has
// one of its own.
constexpr Variant kVariants[] = {
    {102, "GE", "KGE", "Ф_102", "F102_FTX4", {PeriodLetter::IrregularOrRegular, kNkoBankType}},
    {1021, "ZJ", "KZJ", "F102D", "F1021_FTX4", {PeriodLetter::IrregularOrRegular}},
    {1022, "JS", "KJS", "F102R", "F102_FTX4", {}},
};
// Each variant sets the code of any of them.
constexpr auto kIdentityCodes = CodesOf(kVariants, &Variant::identityCode);

constexpr std::string_view kRoot = "Ф0409102";
constexpr std::string_view kSymbolPath = "Ф0409102Данные102ДоходыРасходыСимвол";

// The amounts of a symbol: values 2, 3 and 4 of its line, in this order.
struct Amount {
    std::string_view attribute;
    std::string_view lookup;  // the name as the attribute reader takes it
    bool SymbolRow::*carried;
};
constexpr Amount kAmounts[] = {
    {"СуммаРуб", "СуммаРуб=", &SymbolRow::rub},
    {"СуммаИнв", "СуммаИнв=", &SymbolRow::inv},
    {"Итого", "Итого=", &SymbolRow::itogo},
};

}  // namespace

const Variant &VariantOf(const FormDescriptor &form) {
    for (const Variant &v : kVariants)
        if (v.key == form.key) return v;
    return kVariants[0];
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const std::string name(VariantOf(form).dataSection);
    const SectionBody body = FindFormSection(ctx, form, name);
    if (!body) return;
    CopySectionBody(ctx, body, ctx.ScratchLines);
    ctx.OutputLines.Add("<ДоходыРасходы>");
    for (const TextView text : ctx.ScratchLines) {
        const QuotedLine line(text);
        if (line[2].empty() && line[3].empty() && line[4].empty()) continue;  // a code alone is not written
        ElementLine symbol("<Символ ");
        symbol.Always("КодСимвола", line[1]);
        for (std::size_t k = 0; k < std::size(kAmounts); ++k)
            symbol.Optional(kAmounts[k].attribute, line[static_cast<int>(k) + 2]);
        ctx.OutputLines.Add(symbol.Close("/>"));
    }
    ctx.OutputLines.Add("</ДоходыРасходы>");
}

void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    const Variant &variant = VariantOf(form);
    const NodeTable &nodes = ctx.XmlNodes;
    ctx.WorkList5.Clear();
    // Without data (the driver marks the contents record) the no-data
    // section takes the data section's place, so that the way back finds
    // the code of НетДанных.
    if (HoldsNoData(ctx)) {
        ReadNoDataSection(ctx, kRoot, variant.noDataSection);
        return;
    }

    // The code is КодСимвола compared whole; of several Символ of one code
    // the last gives the amounts.
    std::unordered_map<std::string, int> byCode;
    for (int i : nodes.RecordsWithPath(kSymbolPath)) byCode[ReadXmlAttribute(nodes[i].comm, "КодСимвола=")] = i;

    ctx.WorkList5.Add(BeginForm(variant.dataSection));
    std::string code;
    for (const SymbolRow &row : SymbolTable()) {
        code.assign(row.code);
        const auto found = byCode.find(code);
        std::array<std::string, std::size(kAmounts)> values;
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (!(row.*kAmounts[k].carried)) continue;  // a column the form does not carry stays empty
            values[k] = found == byCode.end() ? std::string("0")
                                              : ReadXmlAttributeOrZero(nodes[found->second].comm, kAmounts[k].lookup);
        }
        ctx.WorkList5.Add(ValueLine({row.code, values[0], values[1], values[2]}));
    }
    ctx.WorkList5.Add(EndForm(variant.dataSection));
}

namespace {

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409102:v1.0.4.3", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData,
     ReadData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::Cond, report_kind::Is, report_kind::IsNot, report_kind::OneOf,
      report_kind::NotOneOf, report_kind::OkudIs, report_kind::KindPer, report_kind::When;
using enum report_kind::Subject;
constexpr Cond kTypeP = Is(BankType, "P");
constexpr Rule kLate[] = {
    {.when = {OkudIs("0409102"), Is(ReportLetters, "GE")},
     .cases = {When(kTypeP, Is(PnkoPeriod, "2"), KindPer("Сводный по НКО", "полугодовая")),
               When(kTypeP, Is(PnkoPeriod, "1"), KindPer("Сводный по КО", "квартальная")),
               When(kTypeP, NotOneOf(PnkoPeriod, "1", "2"), OneOf(ReportMonth, "04", "10"),
                    KindPer("Сводный по КО", "квартальная")),
               When(kTypeP, NotOneOf(PnkoPeriod, "1", "2"), OneOf(ReportMonth, "01", "07"),
                    KindPer("Сводный по НКО", "полугодовая")),
               When(IsNot(BankType, "P"), KindPer("Сводный по КО", "квартальная"))}},
    {.when = {OkudIs("0409102")},
     .cases = {When(Is(ReportLetters, "ZJ"), KindPer("Сводный по КО (по требованию ТУ)", "нерегулярная")),
               When(Is(ReportLetters, "JS"), KindPer("Сводный по реорганизуемой КО", "нерегулярная"))}},
};
}  // namespace kind_rules

// The variants a root of the form is told apart by, the last that holds deciding.
constexpr XmlKindRule kKinds[] = {
    {"Сводный по реорганизуемой КО", {"нерегулярная"}, 1022},
    {"Сводный по КО (по требованию ТУ)", {"нерегулярная"}, 1021},
    {"Сводный по НКО", {"полугодовая"}, 102},
    {"Сводный по КО", {"квартальная"}, 102},
};

constexpr FormDescriptor Describe(const Variant &v) {
    return {
        .key = v.key,
        .number = "102",
        .codeLetters = v.letters,
        .identity = {.kind = IdentityKind::CodeSet,
                     .root = kRoot,
                     .codes = {v.identityCode},
                     .accepted = kIdentityCodes},
        .identityCode = v.identityCode,
        .versions = kVersions,
        // The FTX section moves to the end; the no-data section gives only
        // НетДанных its code.
        .noData = {.ftx4Section = v.noDataSection, .merge = Ftx4Merge::FtxOnly,
                   .element = NoData::SectionCodeOrEmpty},
        .toXml = {.dataOpen = "<Данные102 Ид=\"1\">", .dataClose = "</Данные102>",
                  .reportKind = {.late = kind_rules::kLate}},
        .toText = {.namespaceFrom = NamespaceFrom::XmlnsWord, .assembly = v.assembly},
        .recognition = {.kinds = kKinds},
    };
}

}  // namespace

constinit const FormDescriptor kForm0409102 = Describe(kVariants[0]);
constinit const FormDescriptor kForm0409102ZJ = Describe(kVariants[1]);
constinit const FormDescriptor kForm0409102JS = Describe(kVariants[2]);

}  // namespace quarnxml::form0409102
