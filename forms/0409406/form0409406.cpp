// Form 0409406: operations with non-residents, one record per operation,
// and the number of the bank's filials. One record table serves both
// directions; XML to text checks neither version nor date.
#include "forms/0409406/form0409406.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "forms/shared/records.h"

namespace quarnxml::form0409406 {
namespace {

// What becomes of a value on its way to XML and back to text.
enum class Rule : std::uint8_t {
    Plain,         // unchanged both ways
    Filial,        // РегнКОФил; back, the filial number
    Date,          // DD.MM.YYYY and YYYY-MM-DD; written also when empty
    SwiftHead,     // joined with the next value; back, characters 1 to 8
    SwiftTail,     // joined to the value before; back, characters 9 to 11
    ResidentKind,  // a code and its name, both ways
    ResidentCode,  // "12-34/56" as "12/56"; back unchanged
    BuySell,       // in lower case behind a capital "П"; back unchanged
};

// Value k of an "F406" line and the attribute of Запись, in the order the
// attributes are written.
struct Field {
    int value;
    std::string_view attribute;
    Rule rule = Rule::Plain;
};

constexpr Field kRecord[] = {
    {1, "РегнКОФил", Rule::Filial},  {2, "ДатаОпер", Rule::Date},    {3, "КодОпер"},
    {4, "Описание"},                 {5, "КодВал"},                  {6, "ПлатежНерезид"},
    {7, "ПлатежОтНерез"},            {8, "БИК"},                     {9, "СВИФТ", Rule::SwiftHead},
    {10, "СВИФТ", Rule::SwiftTail},  {11, "КодСтрБНрзд"},            {12, "НаимРез"},
    {13, "ВидРез", Rule::ResidentKind}, {14, "КодРез", Rule::ResidentCode}, {15, "ПокупПрод", Rule::BuySell},
    {16, "НаимНерез"},               {17, "КодНерез"},               {18, "КодТипаНерез"},
    {19, "КодВидаКонтр"},            {20, "ТипКонтр"},               {21, "Прим15"},
    {22, "Прим16"},                  {23, "Прим"},
};

constexpr bool ValuesInOrder() {
    for (std::size_t k = 0; k < std::size(kRecord); ++k)
        if (kRecord[k].value != static_cast<int>(k) + 1) return false;
    return true;
}
static_assert(std::size(kRecord) == 23 && ValuesInOrder());

// The kinds of resident: code in the text, name in the XML.
constexpr std::pair<std::string_view, std::string_view> kResidentKinds[] = {
    {"1", "ЮРЛИЦО"}, {"2", "КО"}, {"3", "ИП"}, {"4", "ФИЗЛИЦО"}};

std::string ResidentKind(std::string_view value, bool toXml) {
    for (const auto &[code, name] : kResidentKinds)
        if (value == (toXml ? code : name)) return std::string(toXml ? name : code);
    return std::string(value);
}

// A code with a dash keeps the part before it, and the part after a "/".
std::string ResidentCode(std::string_view value) {
    if (!Contains(value, "-")) return std::string(value);
    std::string code = ExtractField(ExtractField(value, '/', 1), '-', 1);
    if (const std::string after = ExtractField(value, '/', 2); !after.empty()) code += "/" + after;
    return code;
}

std::string BuySell(std::string_view value) {
    if (value.empty()) return {};
    return "П" + CopyHeld(LowerText(value), 2, static_cast<long long>(value.size()));
}

constexpr std::string_view kRoot = "Ф0409406";
constexpr std::string_view kFilials = "Ф0409406Данные406КоличествоФилКолФилКО";
constexpr std::string_view kRecords = "Ф0409406Данные406РазделЗапись";
constexpr std::string_view kPeriodText =
    "представляется головным офисом уполномоченного банка, включая данные в разрезе филиалов";

// --- Text to XML -------------------------------------------------------------

// The three counts are value 1 of the first three lines, each in quotes; a
// missing line gives an empty value and an empty flag is "1".
void WriteFilials(Context &ctx) {
    const SectionBody body = FindNamedSection(ctx, "F406_FL");
    if (!body) return;
    auto count = [&](int k) {
        return k <= body.Count() ? QuotedCsvValue(ctx.InputLines[body.First() + k - 1], 1) : std::string("\"\"");
    };
    std::string flag = count(3);
    if (TrimView(std::string_view(flag).substr(1, flag.size() - 2)).empty()) flag = "\"1\"";
    ctx.OutputLines.Add("<КоличествоФил>");
    ctx.OutputLines.Add("<КолФилКО КолФил=" + count(1) + " КолФилВкл=" + count(2) + " ПризнНулПоказ=" + flag + "/>");
    ctx.OutputLines.Add("</КоличествоФил>");
}

std::string ToXml(const Context &ctx, const Field &f, const QuotedLineView &line) {
    const TextView v = line[f.value];
    switch (f.rule) {
        case Rule::Plain: return std::string(v);
        case Rule::Filial: return RegnKoFil(ctx, v);
        case Rule::Date: return DottedDateToIso(v);
        case Rule::SwiftHead: return std::string(v).append(line[f.value + 1]);
        case Rule::SwiftTail: return {};
        case Rule::ResidentKind: return ResidentKind(v, true);
        case Rule::ResidentCode: return ResidentCode(v);
        case Rule::BuySell: return BuySell(v);
    }
    return {};
}

// One record per line, numbered in section order; a section without lines
// gives no Раздел.
void WriteRecords(Context &ctx) {
    const SectionBody body = FindNamedSection(ctx, "F406");
    if (!body) return;
    ctx.OutputLines.Add("<Раздел>");
    for (int i = body.First(); i <= body.Last(); ++i) {
        const QuotedLineView line(ctx.InputLines[i]);
        RecordLines record;
        for (const Field &f : kRecord) {
            if (f.rule == Rule::SwiftTail) continue;
            const std::string value = ToXml(ctx, f, line);
            if (!value.empty() || f.rule == Rule::Date) record.Add(f.attribute, value);
            if (f.rule == Rule::Filial) record.Add("НомЗаписи", IntToStr(i - body.First() + 1), " \r\n");
        }
        ctx.OutputLines.Add(record.Close());
    }
    ctx.OutputLines.Add("</Раздел>");
}

void WriteData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    WriteFilials(ctx);
    WriteRecords(ctx);
}

// --- XML to text -------------------------------------------------------------

std::string ToText(const Field &f, std::string_view attribute) {
    switch (f.rule) {
        case Rule::Filial: return FilialOf(attribute);
        case Rule::Date: return IsoDateToDotted(attribute);
        case Rule::SwiftHead: return SplitCharacters(attribute, 8, 3).head;
        case Rule::SwiftTail: return SplitCharacters(attribute, 8, 3).tail;
        case Rule::ResidentKind: return ResidentKind(attribute, false);
        case Rule::Plain:
        case Rule::ResidentCode:
        case Rule::BuySell: return std::string(attribute);
    }
    return {};
}

void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    ctx.WorkList5.Clear();
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(kFilials)) {
        const TextView attrs = e.comm;
        const std::string flag = ReadXmlAttribute(attrs, "ПризнНулПоказ=");
        ctx.WorkList5.Add(BeginForm("F406_FL"));
        ctx.WorkList5.Add(ValueLine({ReadXmlAttribute(attrs, "КолФил=")}));
        ctx.WorkList5.Add(ValueLine({ReadXmlAttribute(attrs, "КолФилВкл=")}));
        ctx.WorkList5.Add(ValueLine({flag == "1" ? std::string() : flag}));
        ctx.WorkList5.Add(EndForm("F406_FL"));
    }

    ctx.WorkList5.Add(BeginForm("F406"));
    std::array<std::string, std::size(kRecord)> values;
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(kRecords)) {
        for (std::size_t k = 0; k < std::size(kRecord); ++k) {
            const Field &f = kRecord[k];
            values[k] = ToText(f, ReadXmlAttribute(e.comm, std::string(f.attribute) + "="));
        }
        ctx.WorkList5.Add(ValueLine(values));
    }
    ctx.WorkList5.Add(EndForm("F406"));

    ctx.WorkList5.Add(BeginForm("PERIOD_TL"));
    for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(kRoot)) {
        const std::string kind = ReadXmlAttribute(e.comm, "ВидОтчета=");
        ctx.WorkList5.Add(
            ValueLine({kind == "Основной" ? "1" : "2", kind, ReadXmlAttribute(e.comm, "Периодичность="), kPeriodText}));
    }
    ctx.WorkList5.Add(EndForm("PERIOD_TL", "18465"));
}

// XML to text takes any namespace and any report date.
constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409406:v1.0.4.5", From(Dotted("01.08.2016")), DateWindow{.accepted = true}, WriteData,
     ReadData},
};

// The form's rules for ВидОтчета, Периодичность and ОКУД of the root, in
// the order they run.
namespace kind_rules {
using report_kind::Rule, report_kind::OkudIs, report_kind::Val, report_kind::Kind, report_kind::Always;
constexpr Rule kEarly[] = {
    {.when = {OkudIs("0409406")}, .section = "PERIOD_TL", .sectionEnd = "END_FORM PERIOD_TL ",
     .cases = {Always(Kind(Val(2)))}},
};
}  // namespace kind_rules

}  // namespace

const FormDescriptor kForm0409406{
    .key = 406,
    .number = "406",
    .codeLetters = "TL",
    .identity = {.root = "Ф0409406", .codes = {"KTL"}},
    .identityCode = "KTL",
    .versions = kVersions,
    .noData = {.merge = Ftx4Merge::None,
               .element = NoData::Fixed,
               .noDataElement = "<НетДанных КодНепредставления=\"0\"/>"},
    .toXml = {.dataOpen = "<Данные406 Ид=\"1\">", .dataClose = "</Данные406>",
              .preparer = {.noChiefAccountantUnder = "TL"},
              .reportKind = {.early = kind_rules::kEarly}},
    .toText = {.checkVersion = false},
};

}  // namespace quarnxml::form0409406
