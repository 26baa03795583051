// Form 0409401: a credit organisation's claims on non-residents (section 1)
// and liabilities to them (section 2), by non-resident and currency, and its
// options, futures and other instruments (section 3). Text to XML has one
// body per metadata version and report date, all one writer told apart by
// its parameters; XML to text runs the shared template body.
#include "forms/0409401/form0409401.h"

#include <vector>

#include "core/numbers.h"
#include "core/quarn_to_xml.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_out.h"
#include "core/xml_to_quarn.h"
#include "forms/shared/xml_template.h"

namespace quarnxml::form0409401 {
namespace {

// What the bodies of the metadata versions differ in.
struct Body {
    bool emptyBeforeKnr;  // a non-resident header needs an empty value, not the line's first, before "KNR"
    int lastRow;          // the highest row number (value 15) written
    bool otherChanges;    // section 3 has the ...ИзмененияПрочие columns
};

constexpr Body kV1Pre2017{true, 21, false};
constexpr Body kV1{false, 26, false};
constexpr Body kV2{false, 26, true};

// Sections 1 and 2: non-residents, their currencies and the rows of each.
struct BalanceSection {
    std::string_view name;        // "F401_R1"
    std::string_view element;     // "Раздел1"
    std::string_view row;         // the row element's opening text
    std::string_view closingRow;  // the row code that closes a currency
};

constexpr BalanceSection kBalanceSections[] = {
    {"F401_R1", "Раздел1", "<Актив ", "А30"},
    {"F401_R2", "Раздел2", "<Пассив ", "П30"},
};

constexpr std::string_view kRowAttributes[] = {"НомСтр",          "ОстатокНачало",  "ИзменениеПоОпер",
                                               "ИзменениеПереоценка", "ПрочиеИзменения", "ОстатаокКонец",
                                               "ПроцентыДивиденды"};  // values 7 to 13
constexpr std::string_view kNonResidentAttributes[] = {"Тип", "КодСектора", "КодСтраны", "ВидДеят",
                                                       "ПризнакСпецНазнач"};  // values 1 to 5

// Section 3: one element per line. A column is the value it is read from in
// the version-2 layout and in the version-1 layout (0: not written there).
struct Column {
    std::string_view name;
    int v2;
    int v1;
};

constexpr Column kOptionColumns[] = {
    {"НомСтрР3", 1, 1},
    {"ОпцВыпОстатокНаНач", 4, 4},
    {"ОпцВыпИзмененияОпер", 5, 5},
    {"ОпцВыпИзмененияПереоцен", 6, 6},
    {"ОпцВыпИзмененияПрочие", 7, 0},
    {"ОпцВыпОстатокНаКонец", 8, 7},
    {"ОпцКупОстатокНаНач", 9, 8},
    {"ОпцКупИзмененияОпер", 10, 9},
    {"ОпцКупИзмененияПереоцен", 11, 10},
    {"ОпцКупИзмененияПрочие", 12, 0},
    {"ОпцКупОстатокНаКонец", 13, 11},
    {"ОиФОтклОтНерез", 14, 12},
    {"ОиФОтклВыплНерез", 15, 13},
};

constexpr Column kInstrumentColumns[] = {
    {"НомСтрР3", 1, 1},
    {"ФинИнстрОстатокНаНач", 5, 5},
    {"ФинИнстрИзмененияОпер", 6, 6},
    {"ФинИнстрИзмененияПереоцен", 7, 7},
    {"ФинИнстрИзмененияПрочие", 8, 0},
    {"ФинИнстрОстатокНаКонец", 9, 8},
    {"СрочныеСделОстатокНаНач", 10, 9},
    {"СрочныеСделИзмененияОпер", 11, 10},
    {"СрочныеСделИзмененияПереоцен", 12, 11},
    {"СрочныеСделИзмененияПрочие", 13, 0},
    {"СрочныеСделОстатокНаКонец", 14, 12},
};

struct InstrumentSection {
    std::string_view name;   // "61_N"
    std::string_view open;   // the subsection's start tag
    std::string_view close;
    std::string_view row;    // the row element's opening text
    std::span<const Column> columns;
};

constexpr InstrumentSection kInstrumentSections[] = {
    {"61_N", "<Подраздел3.1 ПризнакПД=\"1\">", "</Подраздел3.1>", "<ОпционыИФьючерсы ", kOptionColumns},
    {"62_N", "<Подраздел3.2>", "</Подраздел3.2>", "<ФинИнструменты ", kInstrumentColumns},
};

void CopySection(Context &ctx, const FormDescriptor &form, std::string_view section) {
    const std::string name(section);
    CopySectionBody(ctx, FindFormSection(ctx, form, name), ctx.ScratchLines);
}

// Whether a value other than the line's first and last is exactly `value`.
bool HasInnerValue(const QuotedLineView &l, std::string_view value) {
    for (int k = 2; k < l.Count(); ++k)
        if (l[k] == value) return true;
    return false;
}

// A header line holds, after at least one other value, `mark` ("KNR" or
// "VAL"), six empty values, its level ("1" or "2"), "1" and an empty value.
bool IsHeaderLine(const QuotedLineView &l, std::string_view mark, std::string_view level, bool emptyBefore) {
    for (int j = 2; j + 9 <= l.Count(); ++j) {
        if (l[j] != mark || (emptyBefore && (j < 3 || !l[j - 1].empty()))) continue;
        bool empties = true;
        for (int k = j + 1; k <= j + 6; ++k) empties = empties && l[k].empty();
        if (empties && l[j + 7] == level && l[j + 8] == "1" && l[j + 9].empty()) return true;
    }
    return false;
}

void WriteBalanceSection(Context &ctx, const FormDescriptor &form, const BalanceSection &s, const Body &body) {
    // The lines are read where the report holds them, so that a row number
    // that is none is refused with its line.
    const SectionBody section = FindFormSection(ctx, form, std::string(s.name));
    const std::string element(s.element);
    if (!section.HasLines()) {
        ctx.OutputLines.Add("<" + element + " ПризнакПД=\"0\">");
        ctx.OutputLines.Add("</" + element + ">");
        return;
    }
    ctx.OutputLines.Add("<" + element + " ПризнакПД=\"1\">");
    std::vector<QuotedLineView> lines;
    lines.reserve(static_cast<std::size_t>(section.Count()));
    std::vector<std::size_t> starts;  // the non-resident groups; lines before the first belong to none
    for (int i = section.First(); i <= section.Last(); ++i) {
        lines.emplace_back(ctx.InputLines[i]);
        if (HasInnerValue(lines.back(), "KNR")) starts.push_back(lines.size() - 1);
    }
    starts.push_back(lines.size());

    for (std::size_t g = 0; g + 1 < starts.size(); ++g) {
        // Only what was opened is closed; a currency whose closing row is
        // missing is closed by the next currency or by the group's end.
        bool nonResident = false, currency = false;
        for (std::size_t i = starts[g]; i < starts[g + 1]; ++i) {
            const QuotedLineView &l = lines[i];
            if (IsHeaderLine(l, "KNR", "1", body.emptyBeforeKnr)) {
                ElementLine tag("<Нерезидент ");
                for (int k = 0; k < 5; ++k) tag.Optional(kNonResidentAttributes[k], l[k + 1]);
                ctx.OutputLines.Add(tag.Close(">"));
                nonResident = true;
            }
            if (IsHeaderLine(l, "VAL", "2", false)) {
                if (currency) ctx.OutputLines.Add("</Валюта>");
                ctx.OutputLines.Add(SingleAttribute("<Валюта ", "КодВал", l[6].empty() ? "000" : l[6], ">"));
                currency = true;
            }
            const int row = StrToIntChecked(l[15]);
            if (l[14] != "2" || row < 2 || row > body.lastRow || !l[16].empty()) continue;
            ElementLine tag(s.row);
            for (int k = 0; k < 7; ++k) tag.Optional(kRowAttributes[k], l[k + 7]);
            ctx.OutputLines.Add(tag.Close("/>"));
            if (currency && HasInnerValue(l, s.closingRow)) {
                ctx.OutputLines.Add("</Валюта>");
                currency = false;
            }
        }
        if (currency) ctx.OutputLines.Add("</Валюта>");
        if (nonResident) ctx.OutputLines.Add("</Нерезидент>");
    }
    ctx.OutputLines.Add("</" + element + ">");
}

void WriteInstrumentSection(Context &ctx, const FormDescriptor &form, const InstrumentSection &s,
                            const Body &body) {
    CopySection(ctx, form, s.name);
    if (ctx.ScratchLines.Empty()) return;
    ctx.OutputLines.Add(std::string(s.open));
    for (const TextView text : ctx.ScratchLines) {
        const QuotedLineView l(text);
        ElementLine tag(s.row);
        for (const Column &c : s.columns) {
            const int k = body.otherChanges ? c.v2 : c.v1;
            if (k > 0) tag.Optional(c.name, l[k]);
        }
        ctx.OutputLines.Add(tag.Close("/>"));
    }
    ctx.OutputLines.Add(std::string(s.close));
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version) {
    const Body &body = version.layout.As<Body>();
    for (const BalanceSection &s : kBalanceSections) WriteBalanceSection(ctx, form, s, body);
    for (const InstrumentSection &s : kInstrumentSections) WriteInstrumentSection(ctx, form, s, body);
}

// The data element carries the organisational form of a one-line "KDD_OKOPF".
void OpenData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    CopySection(ctx, form, "KDD_OKOPF");
    std::string tag(form.toXml.dataOpen);
    if (ctx.ScratchLines.Count() == 1)
        tag.insert(tag.size() - 1, " ОКОПФ=\"" + QuotedValue(ctx.ScratchLines[0], 1) + "\"");
    ctx.OutputLines.Add(std::move(tag));
}

constexpr std::string_view kNamespaceV1 = "urn:cbr-ru:rep0409401:v1.0.4.5";
constexpr std::string_view kNamespaceV2 = "urn:cbr-ru:rep0409401:v2.0.4.5";

// Version 1 has two text-to-XML bodies, split at 01.02.2017; its XML-to-text
// window stands on its first row.
constexpr FormVersion kVersions[] = {
    {kNamespaceV1, Between(Dotted("01.01.2016"), Dotted("01.02.2017")), From(Dotted("01.01.2016")),
     WriteData, ReadSpecialistsTemplate, nullptr, &kV1Pre2017},
    {kNamespaceV1, From(Dotted("01.02.2017")), {}, WriteData, nullptr, nullptr, &kV1},
    {kNamespaceV2, From(Dotted("01.02.2018")), From(Dotted("01.01.2016")), WriteData, ReadSpecialistsTemplate,
     nullptr, &kV2},
};

}  // namespace

const FormDescriptor kForm0409401{
    .key = 401,
    .number = "401",
    .codeLetters = "DD",
    .identity = {.kind = IdentityKind::CodeSet, .root = "Ф0409401", .codes = {"KDD"}},
    .identityCode = "KDD",
    .versions = kVersions,
    .noData = {.ftx4Section = "F401_FTX4"},
    .toXml = {.dataOpen = "<Данные401 Ид=\"1\">",
              .dataOpenHook = OpenData,
              .dataClose = "</Данные401 >",
              .periodSection = "PERIOD_DD", .preparer = {.noChiefAccountantUnder = "DD"}},
};

}  // namespace quarnxml::form0409401
