// Form 0409652: text to XML writes the cash movements by currency; XML to
// text reads the funds placed with and attracted from credit organisations,
// a layout of its own under the same namespace.
#include "forms/0409652/form0409652.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "core/assembler.h"
#include "core/dispatch.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409652 {
namespace {

// --- Text to XML -------------------------------------------------------------

// "F652N3": value 1 the currency, values 3 to 7 its amounts by line number.
constexpr std::string_view kCurrencies = "F652N3";
struct AmountLine {
    int value;
    std::string_view number;
};
constexpr AmountLine kAmountLines[] = {{3, "1"}, {4, "2"}, {5, "2.1"}, {6, "2.2"}, {7, "3"}};

// A КодВал block per currency with an amount, one output entry over
// several lines; a currency without amounts writes nothing.
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ctx.OutputLines.Add("<ДвижСредств>");
    for (const SectionLine &l : ReadSection(ctx, form, kCurrencies)) {
        std::string block = "<КодВал КодВал=\"" + l[1] + "\" >";
        bool amounts = false;
        for (const AmountLine &a : kAmountLines) {
            if (l[a.value].empty()) continue;
            block += "\r\n<НомерСтроки НомерСтроки=\"" + std::string(a.number) + "\" Сумма=\"" + l[a.value] + "\"/>";
            amounts = true;
        }
        if (amounts) ctx.OutputLines.Add(block + "\r\n</КодВал>");
    }
    ctx.OutputLines.Add("</ДвижСредств>");
}

// --- XML to text -------------------------------------------------------------

// The sections of the variant the root's periodicity words give.
struct Variant {
    std::int32_t key;
    std::string_view data, noData;
};
constexpr Variant kRegular{652, "F652", "F652_FTX4"};
constexpr Variant kDaily{6521, "F652D", "F652D_FTX4"};
// The on-demand report, whose sections the form does not have.
constexpr std::int32_t kOnDemandKey = 6522;

// The key again from the root's attribute text, a later word winning: an
// on-demand report is refused as a key without a converter is.
void SettleVariant(Context &ctx, const FormDescriptor &form) {
    ctx.FormKey = kRegular.key;
    const TextView attrs = ReportRoot(ctx).comm;
    if (Contains(attrs, "суточная")) ctx.FormKey = kDaily.key;
    if (Contains(attrs, "нерегулярная")) ctx.FormKey = kDaily.key;
    // In any case, as the text report's periodicity letter takes it.
    if (Contains(UpperText(attrs), "ПО ТРЕБОВАНИЮ")) ctx.FormKey = kOnDemandKey;
    if (ctx.FormKey == kOnDemandKey) throw EExternalException("Это XML, но не ф.ф. " + FormNumberList());
    SetIdentity(ctx, form.identity, form.identityCode);
}

// The four groups of records and the two values each line ends with.
struct Group {
    std::string_view path;  // under the data element
    std::string_view placed, residence;
    bool resident;
};
constexpr std::string_view kData = "Данные652";
constexpr Group kGroups[] = {
    {"РезидентыРазмещЗапись", "1", "1", true},
    {"РезидентыПривлечРегНом", "2", "1", true},
    {"НерезидентыРазмещКодСВИФТ", "1", "2", false},
    {"НерезидентыПривлечКодСВИФТ", "2", "2", false},
};

std::string Flag(XmlAttributeReader &attrs, std::string_view name) { return attrs.Value(name) == "1" ? "*" : ""; }

// Values 5 to 17 of a record's deal, the node after the record.
void PutDeal(std::string_view deal, bool resident, TextRow &row) {
    XmlAttributeReader d(deal);
    auto get = [&d](std::string_view name) { return std::string(d.Value(name)); };
    At(row, 5) = Flag(d, "ПризнакРЕПО=");
    At(row, 6) = Flag(d, "ПризнакГарантДепоз=");
    At(row, 7) = Flag(d, "ПризнакЗависимости=");
    At(row, 8) = get("КолПролонгаций=");
    At(row, 9) = get("Текст=");
    At(row, 10) = get("БС=");
    At(row, 11) = get(resident ? "ЛС_рез=" : "ЛС_нерез=");
    At(row, 12) = get("ОстНаНачало=");
    At(row, 13) = get("ОбДет=");
    At(row, 14) = get("ОбКт=");
    At(row, 15) = get("ОстНаКонец=");
    At(row, 16) = d.Value("ДоВостреб=") == "1" ? std::string("-1") : RemoveChar(get("ДатаИсполнОбяз="), '-');
    At(row, 17) = get("ПС=");
}

void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const Variant &v = ctx.FormKey == kDaily.key ? kDaily : kRegular;
    const std::string data = ctx.CurrentRootElement + std::string(kData);
    ctx.WorkList5.Add(BeginForm(v.data));
    for (const Group &g : kGroups) {
        // A record's deal is the first element inside it; without one it has none.
        const std::string path = data + std::string(g.path);
        std::unordered_map<std::int32_t, TextView> deals;
        for (const ElementAt &e : ctx.XmlNodes.ElementsWithPathPrefix(path))
            if (e.tagb != path) deals.try_emplace(e.parent, e.comm);
        for (const ElementAt &record : ctx.XmlNodes.ElementsWithPath(path)) {
            const TextView a = record.comm;
            TextRow row;
            At(row, 1) = ReadXmlAttribute(a, "НаимКО=");
            if (g.resident) {
                At(row, 2) = ReadXmlAttribute(a, "РегНом=");
                At(row, 3);
            } else {
                const std::string swift = ReadXmlAttribute(a, "КодСВИФТ=");
                CharacterSplit parts = SplitCharacters(swift, 8, 3);
                At(row, 2) = std::move(parts.head);
                At(row, 3) = std::move(parts.tail);
            }
            At(row, 4) = ReadXmlAttribute(a, "КодСтраны=");
            const auto deal = deals.find(record.num);
            PutDeal(deal == deals.end() ? TextView() : deal->second, g.resident, row);
            At(row, 18) = g.placed;
            At(row, 19) = g.residence;
            ctx.WorkList5.Add(ValueLine(row));
        }
    }
    ctx.WorkList5.Add(EndForm(v.data));
    ReadNoDataSection(ctx, ctx.CurrentRootElement, v.noData);
}

constexpr std::string_view kNamespace = "urn:cbr-ru:rep0409652:v0.1.4.3";
constexpr FormVersion kVersions[] = {
    {kNamespace, From(Dotted("01.01.2016")), From(Dotted("01.01.2016")), WriteData, ReadData},
};
constexpr FormVersion kReadVersions[] = {{kNamespace, {}, From(Dotted("01.01.2016")), nullptr, ReadData}};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::OkudIs, report_kind::Per, report_kind::Always;
constexpr Rule kLate[] = {
    {.when = {OkudIs("0409652")}, .cases = {Always(Per("суточная"))}},
};
}  // namespace kind_rules

// The daily report's XML comes back under the regular report's code.
constexpr FormIdentity kIdentity{.root = "Ф0409652", .codes = {"KNC"}};

}  // namespace

const FormDescriptor kForm0409652{
    .key = kRegular.key,
    .number = "652",
    .codeLetters = "NC",
    .identity = kIdentity,
    .versions = kVersions,
    // The daily report's text, as XML to text writes it, has its own no-data section.
    .noData = {.ftx4Section = kRegular.noData,
               .ftx4Fallback = kDaily.noData,
               .merge = Ftx4Merge::TextOnly,
               .ftx4Mark = Ftx4Mark::SetByLine,
               .element = NoData::SectionCodeOrEmpty},
    .toXml = {.dataOpen = "<Данные0409652 Ид=\"1\">", .dataClose = "</Данные0409652>",
              .preparer = {.noChiefAccountantUnder = "NC"},
              .reportKind = {.late = kind_rules::kLate}},
    .toText = {.afterIdentity = SettleVariant},
};

const FormDescriptor kForm0409652D{
    .key = kDaily.key,
    .number = "652",
    .identity = kIdentity,
    .versions = kReadVersions,
    .noData = {.ftx4Section = kDaily.noData},
    .toText = {.afterIdentity = SettleVariant},
};

}  // namespace quarnxml::form0409652
