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
    const XmlRecordRule *creditors;  // XML to text: the creditor elements
};

constexpr Column kColumnsV1[] = {{"Тип", 3},           {"Наим", 4},   {"Код", 5},      {"СумОбязВсего", 6},
                                 {"СумОбязИнВал", 7},  {"УдВес", 8},  {"ПроцОтн", 9},  {"Мин", 10},
                                 {"Макс", 11},         {"Колич", 12}};
constexpr Column kColumnsV0[] = {{"Тип", 3},     {"Наим", 4},  {"Код", 5},   {"СумОбяз", 6}, {"УдВес", 7},
                                 {"ПроцОтн", 8}, {"Мин", 9},   {"Макс", 10}, {"Колич", 11}};
// A creditor carries its number; the text holds every line of a number, so
// two creditors of one number are both kept.
constexpr std::string_view kCreditorKey[] = {"НомерПоПорядку"};
constexpr XmlRecordRule kRecordsV1[] = {
    {.parent = "Данные157Кредиторы", .element = "КредиторыДанные", .keys = kCreditorKey, .repeatsKept = true},
    // One total a reference element, as text to XML writes one a line.
    {.parent = "Данные157Справочно", .element = "Факты", .single = true},
};
constexpr XmlRecordRule kRecordsV0[] = {
    {.parent = "Данные157Кредиторы", .element = "НомерПоПорядку", .keys = kCreditorKey, .repeatsKept = true},
    kRecordsV1[1],
};
constexpr const XmlRecordRule &kFacts = kRecordsV1[1];
constexpr Layout kLayoutV1{"КредиторыДанные", kColumnsV1, 8, &kRecordsV1[0]};
constexpr Layout kLayoutV0{"НомерПоПорядку", kColumnsV0, 7, &kRecordsV0[0]};

constexpr int DateValue(const Layout &layout) { return layout.columns.back().value + 1; }

constexpr std::string_view kReferenceTitle = "Справочно: Общая сумма обязательств КО";

// --- Text to XML -------------------------------------------------------------

// Creditors in the text order of their numbers ("1", "10", "2"), rows of one
// number in section order; then a reference element for every line without
// a number. The XML holds a creditor's number as a whole number and a
// further part: one whose integer part is none is refused with its line,
// one outside what XML to text reads (1 to 1000) converts all the same.

// A line without a number is a reference line, which carries its title, the
// total and (key 1571) the capital date: one that holds a creditor's values
// besides is a creditor without the number the XML keys it by, refused with
// its line.
void RefuseCreditorsWithoutNumber(std::span<const SectionLine> lines, const Layout &layout, const Variant &variant) {
    for (const SectionLine &l : lines) {
        if (!l[1].empty()) continue;
        for (int k = 2; k <= layout.columns.back().value; ++k)
            if (k != 4 && k != layout.total && !l[k].empty())
                throw EValueFault<EExternalException>(
                    "в Quarn-file в " + std::string(variant.rows) + " строка кредитора без номера: ", l.text, "");
    }
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    const Variant &variant = VariantOf(form.key);
    const std::vector<SectionLine> lines = ReadSection(ctx, form, variant.rows);
    RefuseCreditorsWithoutNumber(lines, layout, variant);
    ctx.OutputLines.Add(StartTag("Кредиторы"));
    const std::string opening = "<" + std::string(layout.creditor) + " ";
    for (const KeyGroup &number : GroupByKey(KeysOf(lines, 1), true)) {
        for (std::size_t i : number.members) {
            const SectionLine &l = lines[i];
            ElementLine e(opening);
            const std::string creditor = l[2].empty() ? std::string(l[1]) : l[1] + "." + l[2];
            StrToIntChecked(l[1].substr(0, l[1].find('.')));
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

// The integer part of a creditor's number, which XML to text reads from 1
// to 1000; one that is no integer, or outside them, fails the report naming
// the element.
std::int32_t CreditorNumber(const XmlRecordRule &creditors, TextView number) {
    const std::string part = ExtractField(number, '.', 1);
    std::int32_t n = 0;
    const std::string element = "в XML-file элемент " + std::string(creditors.element) + " с НомерПоПорядку=\"" +
                                std::string(number) + "\": ";
    if (!TryStrToInt(part, n)) throw EMalformedReport(element + "номер не целое число");
    if (n < 1 || n > 1000) throw EMalformedReport(element + "НомерПоПорядку " + part + " вне диапазона от 1 до 1000");
    return n;
}

// Creditors by the integer part of their number, rows of one number in
// report order; then a reference row for every Факты. Each line ends with
// the marks the text report's rows carry. The number's first part is value
// 1, all after its first dot value 2, which text to XML joins again.
void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &version) {
    const Layout &layout = version.layout.As<Layout>();
    const Variant &variant = VariantOf(ctx.FormKey);
    std::vector<std::pair<std::int32_t, TextView>> creditors;  // number, attributes
    for (const ElementAt &e : TakeRecords(ctx, *layout.creditors))
        creditors.emplace_back(CreditorNumber(*layout.creditors, RecordValue(e, "НомерПоПорядку")), e.comm);
    std::stable_sort(creditors.begin(), creditors.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    // key 157: "1", "1", ""; key 1571: the date's empty value first.
    const int tail = DateValue(layout) + (variant.capitalDate ? 1 : 0);
    const auto values = static_cast<std::size_t>(tail + 2);
    ctx.WorkList5.Clear();
    ctx.WorkList5.Add(BeginForm(variant.rows));
    for (const auto &[n, attrs] : creditors) {
        const std::string number = ReadXmlAttribute(attrs, "НомерПоПорядку=");
        const std::size_t dot = number.find('.');
        TextRow row(values);
        At(row, 1) = Trim(number.substr(0, dot));
        At(row, 2) = dot == std::string::npos ? std::string() : Trim(number.substr(dot + 1));
        ReadColumns(attrs, layout.columns, row);
        At(row, tail) = "1";
        At(row, tail + 1) = "1";
        ctx.WorkList5.Add(ValueLine(row));
    }
    for (const ElementAt &e : TakeRecords(ctx, kFacts)) {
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
    {.ns = "urn:cbr-ru:rep0409157:v0.1.4.3", .toXml = From(Dotted("01.01.2016")), .toText = From(Dotted("01.01.2016")),
     .writeData = WriteData, .readData = ReadData, .layout = &kLayoutV0, .records = kRecordsV0},
    {.ns = "urn:cbr-ru:rep0409157:v1.0.4.5", .toXml = From(Dotted("02.01.2018")), .toText = From(Dotted("02.01.2018")),
     .writeData = WriteData, .readData = ReadData, .layout = &kLayoutV1, .records = kRecordsV1},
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
