// Form 0409157: the creditors of a credit organisation with the amounts and
// shares of its obligations to them, and the total of its obligations, in
// two variants, the second (key 1571) with the date of the capital. One
// layout per version serves both directions and both variants.
#include "forms/0409157/form0409157.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/dispatch.h"
#include "core/dispatch_table.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/element_keys.h"
#include "forms/shared/records.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409157 {
namespace {

struct Variant {
    std::int32_t key;
    std::string_view letters;
    std::string_view identityCode;
    std::string_view rows;    // the creditor rows and reference rows
    std::string_view noData;  // the no-data section
    bool capitalDate;         // a reference row carries ДатаКапитала
};

constexpr Variant kVariants[] = {
    {157, "RE", "KRE", "F157", "F157_FTX4", false},
    {1571, "EM", "KEM", "F157D", "F157D_FTX4", true},
};
constexpr auto kCodes = KeyedCodesOf(kVariants, &Variant::identityCode);

const Variant &VariantOf(std::int32_t key) { return key == kVariants[1].key ? kVariants[1] : kVariants[0]; }

// A version's creditor element and the values of a line its attributes
// hold. НомерПоПорядку holds values 1 and 2 as "<1>.<2>"; a reference row
// (value 1 empty) holds ОбщСумма in the value of УдВес and ДатаКапитала in
// the value after the last column.
struct Layout {
    std::string_view creditor;
    std::span<const Column> columns;  // values 3 on
    int total;
};

constexpr Column kColumnsV1[] = {{"Тип", 3},           {"Наим", 4},   {"Код", 5},      {"СумОбязВсего", 6},
                                 {"СумОбязИнВал", 7},  {"УдВес", 8},  {"ПроцОтн", 9},  {"Мин", 10},
                                 {"Макс", 11},         {"Колич", 12}};
constexpr Column kColumnsV0[] = {{"Тип", 3},     {"Наим", 4},  {"Код", 5},   {"СумОбяз", 6}, {"УдВес", 7},
                                 {"ПроцОтн", 8}, {"Мин", 9},   {"Макс", 10}, {"Колич", 11}};
constexpr Layout kLayoutV1{"КредиторыДанные", kColumnsV1, 8};
constexpr Layout kLayoutV0{"НомерПоПорядку", kColumnsV0, 7};

constexpr int DateValue(const Layout &layout) { return layout.columns.back().value + 1; }

constexpr std::string_view kReferenceTitle = "Справочно: Общая сумма обязательств КО";

// --- Text to XML -------------------------------------------------------------

// Creditors in the text order of their numbers ("1", "10", "2"), rows of one
// number in section order; then a reference element for every line without
// a number.
// The integer part of a creditor number; one that is no integer or lies
// outside 1 to 1000 fails the conversion (text to XML refuses it).
std::int32_t CreditorNumber(std::string_view number, FailureClass failure = FailureClass::Utility) {
    const std::string part = ExtractField(number, '.', 1);
    const std::int32_t n = failure == FailureClass::Refusal ? StrToIntChecked(part) : StrToInt(part);
    if (n < 1 || n > 1000) Raise(failure, "НомерПоПорядку " + part + " вне диапазона от 1 до 1000");
    return n;
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    const Variant &variant = VariantOf(form.key);
    const std::vector<SectionLine> lines = ReadSection(ctx, form, variant.rows);
    ctx.OutputLines.Add(StartTag("Кредиторы"));
    const std::string opening = "<" + std::string(layout.creditor) + " ";
    for (const KeyGroup &number : GroupByKey(KeysOf(lines, 1), true)) {
        for (std::size_t i : number.members) {
            const SectionLine &l = lines[i];
            ElementLine e(opening);
            const std::string creditor = l[2].empty() ? std::string(l[1]) : l[1] + "." + l[2];
            CreditorNumber(creditor, FailureClass::Refusal);
            e.Always("НомерПоПорядку", creditor);
            for (const Column &c : layout.columns) e.Optional(c.name, l[c.value]);
            ctx.OutputLines.Add(e.Close("/>"));
        }
    }
    ctx.OutputLines.Add(EndTag("Кредиторы"));
    for (const SectionLine &l : lines) {
        if (!l[1].empty()) continue;
        // The amount's integer part.
        std::string facts = SingleAttribute("<Факты ", "ОбщСумма", ExtractField(l[layout.total], '.', 1), "");
        facts += variant.capitalDate ? SingleAttribute(" ", "ДатаКапитала", DottedDateToIso(l[DateValue(layout)]), "/>")
                                     : std::string("></Факты>");
        ctx.OutputLines.Add(StartTag("Справочно"));
        ctx.OutputLines.Add(std::move(facts));
        ctx.OutputLines.Add(EndTag("Справочно"));
    }
}

// --- XML to text -------------------------------------------------------------

// The variant is the root's: 1571 for a daily or an irregular report,
// whichever entry was called; a report on demand has a key without a
// converter.
void SettleVariant(Context &ctx, const FormDescriptor &form) {
    std::int32_t key = kVariants[0].key;
    if (RootPeriodicityHolds(ctx, "суточная") || RootPeriodicityHolds(ctx, "нерегулярная")) key = kVariants[1].key;
    if (RootOnDemand(ctx)) key = 1572;
    if (!ConverterOf(key, Direction::ToText)) throw EExternalException("Это XML, но не ф.ф. " + FormNumberList());
    ctx.FormKey = key;
    SetIdentity(ctx, form.identity);
}

// Creditors by the integer part of their number, rows of one number in
// report order; then a reference row for every Факты. Each line ends with
// the marks the text report's rows carry.
void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    const Variant &variant = VariantOf(ctx.FormKey);
    const NodeTable &nodes = ctx.XmlNodes;
    // Every number of the report is checked, on whatever element it stands.
    for (int i = 1; i <= nodes.Count(); ++i) {
        const std::string number = ReadXmlAttribute(nodes[i].comm, "НомерПоПорядку=");
        if (!ExtractField(number, '.', 1).empty()) CreditorNumber(number);
    }
    const std::string data = ctx.CurrentRootElement + "Данные157";
    std::vector<std::pair<std::int32_t, TextView>> creditors;  // number, attributes
    for (const ElementAt &e : nodes.ElementsWithPath(data + "Кредиторы" + std::string(layout.creditor)))
        creditors.emplace_back(CreditorNumber(RequiredKey(e, layout.creditor, "НомерПоПорядку")), e.comm);
    std::stable_sort(creditors.begin(), creditors.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    // key 157: "1", "1", ""; key 1571: the date's empty value first.
    const int tail = DateValue(layout) + (variant.capitalDate ? 1 : 0);
    const auto values = static_cast<std::size_t>(tail + 2);
    ctx.WorkList5.Clear();
    ctx.WorkList5.Add(BeginForm(variant.rows));
    for (const auto &[n, attrs] : creditors) {
        const std::string number = ReadXmlAttribute(attrs, "НомерПоПорядку=");
        TextRow row(values);
        At(row, 1) = ExtractField(number, '.', 1);
        At(row, 2) = ExtractField(number, '.', 2);
        ReadColumns(attrs, layout.columns, row);
        At(row, tail) = "1";
        At(row, tail + 1) = "1";
        ctx.WorkList5.Add(ValueLine(row));
    }
    for (const ElementAt &e : nodes.ElementsWithPath(data + "СправочноФакты")) {
        TextRow row(values);
        At(row, 4) = kReferenceTitle;
        At(row, layout.total) = ReadXmlAttribute(e.comm, "ОбщСумма=");
        if (variant.capitalDate) At(row, DateValue(layout)) = IsoDateToDotted(ReadXmlAttribute(e.comm, "ДатаКапитала="));
        At(row, tail) = "2";
        At(row, tail + 1) = "1";
        ctx.WorkList5.Add(ValueLine(row));
    }
    ctx.WorkList5.Add(EndForm(variant.rows));
    ReadNoDataSection(ctx, ctx.CurrentRootElement, variant.noData);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409157:v0.1.4.3", From(Dotted("01.01.2016")), From(Dotted("01.01.2016")),
     WriteData, ReadData, nullptr, &kLayoutV0},
    {"urn:cbr-ru:rep0409157:v1.0.4.5", From(Dotted("02.01.2018")), From(Dotted("02.01.2018")),
     WriteData, ReadData, nullptr, &kLayoutV1},
};

constexpr FormDescriptor Describe(const Variant &v) {
    return {
        .key = v.key,
        .number = "157",
        .codeLetters = v.letters,
        .identity = {.kind = IdentityKind::ByKey, .root = "Ф0409157", .byKey = kCodes, .rootOnlyForListedKeys = true},
        .identityCode = v.identityCode,
        .versions = kVersions,
        // The no-data texts always lead the explanation, the contents record
        // alone telling whether there is data; НетДанных takes the code of a
        // one-line no-data section, else an empty one.
        .noData = {.ftx4Section = v.noData, .merge = Ftx4Merge::TextOnly, .element = NoData::SectionCodeOrEmpty},
        .toXml = {.dataOpen = "<Данные157 Ид=\"1\">", .dataClose = "</Данные157>"},
        .toText = {.refusal = "версии МетаДанных<>urn:cbr-ru:rep0409157:v0.1.4.3 или <>urn:cbr-ru:rep0409157:v1.0.4.5",
                   .afterIdentity = SettleVariant},
    };
}

}  // namespace

constinit const FormDescriptor kForm0409157 = Describe(kVariants[0]);
constinit const FormDescriptor kForm0409157EM = Describe(kVariants[1]);

}  // namespace quarnxml::form0409157
