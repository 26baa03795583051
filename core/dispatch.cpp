#include "core/dispatch.h"

#include <array>
#include <iterator>
#include <span>
#include <string>

#include "core/dispatch_table.h"
#include "core/errors.h"
#include "core/quarn_to_xml.h"
#include "core/tokenizer.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_to_quarn.h"

namespace quarnxml {
namespace {

// Calls `f(code, form)` for each row of the form code table, in table order:
// the codes of each dispatch line's text-to-XML descriptor.
template <typename F>
void ForEachCodeRow(F &&f) {
    for (const DispatchRow &r : DispatchRows()) {
        if (!r.toXml) continue;
        for (const std::string_view code : OwnCodes(r.toXml->identity, r.toXml->key)) f(code, *r.toXml);
    }
}

// A row's form number: its form's key, of three digits at the least ("070").
std::string NumberOf(const FormDescriptor &form) {
    std::string number = std::to_string(form.key);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return number;
}

constexpr std::int32_t DecimalValue(std::string_view digits) {
    std::int32_t v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    return v;
}

// --- XML reports -------------------------------------------------------------

constexpr std::size_t kRootWindow = 79;        // a numbered form's root begins at 1..79
constexpr std::size_t kIrregularWindow = 379;  // where the root's periodicity stands

// Whether a name at `at` of the text ends there: a byte of code 32 or less
// follows, or the line break that ends every input.
bool EndsName(std::string_view text, std::size_t at) {
    return at >= text.size() || static_cast<unsigned char>(text[at]) <= 32;
}

// Whether `name` followed by a byte of code 32 or less begins at a position
// from 1 to `window`. Valid XML may break the line right after the root name.
bool HasRootName(std::string_view text, std::string_view name, std::size_t window) {
    const std::string_view head = text.substr(0, window + name.size());
    for (std::size_t p = head.find(name); p != std::string_view::npos && p < window; p = head.find(name, p + 1))
        if (EndsName(text, p + name.size())) return true;
    return false;
}

// Whether `sub` begins at a position from 1 to `window`.
bool BeginsWithin(std::string_view text, std::string_view sub, std::size_t window) {
    return text.substr(0, window - 1 + sub.size()).find(sub) != std::string_view::npos;
}

// The forms whose variants are told apart by report kind and periodicity.
struct KindRule {
    std::string_view kind;
    std::array<std::string_view, 2> periods;  // accepted periodicities; none: not tested
    std::int32_t key = 0;
    bool anyKind = false;
};

struct FormRuleGroup {
    std::string_view root;  // without the blank: any root that begins so
    bool ignoreCase = false;
    std::span<const KindRule> rules;
};

constexpr KindRule k115Rules[] = {
    {"регулярный отчет", {}, 115},
    {"нерегулярный отчет", {}, 1151},
    {"регулярный отчет по банковской группе", {}, 1152},
};
constexpr KindRule k118Rules[] = {
    {"регулярный отчет по банковской группе", {"квартальная"}, 1181},
    {"регулярный отчет", {"месячная", "квартальная"}, 118},
    {"нерегулярный отчет", {"нерегулярная"}, 1182},
    {"Отчет по требованию", {"нерегулярная"}, 1182},
    {"Отчет по нарушениям", {"нерегулярная"}, 1182},
};
constexpr KindRule k117Rules[] = {
    {"регулярный отчет", {"квартальная"}, 117},
    {"регулярный отчет", {"месячная"}, 117},
    {"нерегулярный отчет", {"нерегулярная"}, 1171},
    // What our own writer puts into ВидОтчета for this variant.
    {"нерегулярный отчет по запросу", {"нерегулярная"}, 1171},
    {"регулярный отчет по банковской группе", {"квартальная"}, 1172},
    {"нерегулярный отчет о сделках, планируемых к совершению", {"нерегулярная"}, 1173},
    {"нерегулярный отчет о совершенных сделках", {"нерегулярная"}, 1174},
    {"нерегулярный отчет по юр.лицам-некредитным организациям и физ.лицам", {"нерегулярная"}, 1175},
};
constexpr KindRule k815Rules[] = {
    {"Консолидированный отчет", {}, 815},
    {"Неконсолидированный отчет", {}, 8151},
};
constexpr KindRule k123Rules[] = {
    {{}, {}, 1231, true},
    {"ПоТребТУ", {}, 123},
};
constexpr KindRule k102Rules[] = {
    {"Сводный по реорганизуемой КО", {"нерегулярная"}, 1022},
    {"Сводный по КО (по требованию ТУ)", {"нерегулярная"}, 1021},
    {"Сводный по НКО", {"полугодовая"}, 102},
    {"Сводный по КО", {"квартальная"}, 102},
};

// In this order: the first whose root begins within the root window decides.
constexpr FormRuleGroup kFormRuleGroups[] = {
    {"<Ф0409115", false, k115Rules}, {"<Ф0409118", false, k118Rules}, {"<Ф0409117", false, k117Rules},
    {"<Ф0409815", true, k815Rules},  {"<Ф0409123", false, k123Rules}, {"<Ф0409102", false, k102Rules},
};

// The value of attribute `name` ("ВидОтчета=") of the first element of the
// text that carries it. Markup cut short is passed over by its "<" alone.
std::string FirstElementAttribute(std::string_view text, std::string_view name) {
    for (std::size_t lt = text.find('<'); lt != std::string_view::npos;) {
        const std::string_view s = text.substr(lt);
        const std::size_t length = MarkupLength(s);
        if (length == std::string_view::npos) {
            lt = text.find('<', lt + 1);
            continue;
        }
        if (MarkupAt(s) == Markup::Element) {
            const std::string_view attrs = s.substr(1, length - 2);
            if (HasXmlAttribute(attrs, name)) return ReadXmlAttribute(attrs, name);
        }
        lt = text.find('<', lt + length);
    }
    return {};
}

// The key the group's rules give (the last rule that holds), 0 when none does.
std::int32_t GroupKey(const FormRuleGroup &group, std::string_view text) {
    const std::string kind = FirstElementAttribute(text, "ВидОтчета=");
    const std::string period = FirstElementAttribute(text, "Периодичность=");
    const std::string upperKind = group.ignoreCase ? UpperText(kind) : std::string();
    std::int32_t key = 0;
    for (const KindRule &r : group.rules) {
        const bool kindHolds = r.anyKind || (group.ignoreCase ? UpperText(r.kind) == upperKind : r.kind == kind);
        const bool periodHolds = r.periods[0].empty() || r.periods[0] == period ||
                                 (!r.periods[1].empty() && r.periods[1] == period);
        if (kindHolds && periodHolds) key = r.key;
    }
    return key;
}

// The numbers whose irregular report keeps its key: form 0409714 has no
// irregular variant, and for form 0409025 the key 251 would hand the report
// to the converter of form 0409251.
constexpr std::string_view kIrregularKeepsNumber[] = {"714", "025"};

// The key of a root element of a form without kind rules: its number, with
// the digit 1 appended for an irregular report.
std::int32_t DefaultKey(std::string_view number, bool irregular) {
    const std::int32_t key = DecimalValue(number);
    for (const std::string_view n : kIrregularKeepsNumber)
        if (n == number) return key;
    return irregular ? key * 10 + 1 : key;
}

// The texts looked for anywhere in an XML report. Each begins with one of
// kMarkPrefixes, so one pass per prefix finds them all.
enum Mark : int {
    kRoot801,
    kRoot800I,
    kRoot800P,
    kRootAfl,
    kRootUp1,
    kRootUp6,
    kRootUp2,
    kCodeUpn2,
    kCodeUpn1,
    kCodeUp3,
    kCodeUp4,
    kCodeUp5a,
    kCodeUp5b,
    kCodeUp5,
    kKindSection5,
    kKind813,
    kKind808,
    kKindUp3Planned,
    kKindUp3Done,
    kKindUp4Planned,
    kKindUp4Done,
    kMarkCount,
    kNoMark = kMarkCount,
};

struct MarkText {
    std::string_view text;
    bool root = false;  // a root name: a byte of code 32 or less must follow
};

// In the order of Mark; "Ф", "КодФормы", "ВидОтчета" and "БГ" are Cyrillic,
// the form names after "<Ф" and the UP codes Latin.
constexpr MarkText kMarkTexts[] = {
    {"<Ф0409801", true},
    {"<Ф800I", true},
    {"<Ф800P", true},
    {"<ФAFL", true},
    {"<ФUP1", true},
    {"<ФUP6", true},
    {"<ФUP2", true},
    {"КодФормы=\"UPN2\""},
    {"КодФормы=\"UPN1\""},
    {"КодФормы=\"UP3\""},
    {"КодФормы=\"UP4\""},
    {"КодФормы=\"UP5A\""},
    {"КодФормы=\"UP5B\""},
    {"КодФормы=\"UP5\""},
    {"ВидОтчета=\"Раздел 5 формы 805\""},
    {"ВидОтчета=\"813БГ\""},
    {"ВидОтчета=\"808БГ\""},
    {"ВидОтчета=\"Сделки, предполагаемые к совершению\""},
    {"ВидОтчета=\"Совершенные сделки\""},
    {"ВидОтчета=\"Обязательства, предполагаемые к исполнению\""},
    {"ВидОтчета=\"Исполненные обязательства\""},
};
static_assert(std::size(kMarkTexts) == kMarkCount);

constexpr std::string_view kMarkPrefixes[] = {"<Ф", "КодФормы=\"", "ВидОтчета=\""};

constexpr bool EveryMarkHasPrefix() {
    for (const MarkText &m : kMarkTexts) {
        bool found = false;
        for (const std::string_view p : kMarkPrefixes) found = found || m.text.starts_with(p);
        if (!found) return false;
    }
    return true;
}
static_assert(EveryMarkHasPrefix());

// The tests on the whole text, in order; the last that holds gives the key.
struct AnywhereRule {
    Mark first;
    Mark second;  // kNoMark: only the first is tested
    std::int32_t key;
};

constexpr AnywhereRule kAnywhereRules[] = {
    {kRoot801, kNoMark, 801},
    {kRoot800I, kNoMark, 8002},
    {kRoot800I, kKindSection5, 8005},
    {kRoot800P, kNoMark, 8000},
    {kRoot800P, kKind813, 8013},
    {kRoot800P, kKind808, 8008},
    {kRootAfl, kNoMark, 51},
    {kRootUp1, kNoMark, 5555},
    {kRootUp6, kNoMark, 6666},
    {kCodeUpn2, kNoMark, 2229},
    {kCodeUpn1, kNoMark, 1119},
    {kCodeUp3, kKindUp3Planned, 3339},
    {kCodeUp3, kKindUp3Done, 3340},
    {kCodeUp4, kKindUp4Planned, 5559},
    {kCodeUp4, kKindUp4Done, 5560},
    {kCodeUp5a, kNoMark, 4449},
    {kCodeUp5b, kNoMark, 4450},
    {kCodeUp5, kNoMark, 4450},
    {kRootUp2, kNoMark, 4444},
};

// Which marks occur anywhere in the text.
std::array<bool, kMarkCount + 1> FindMarks(std::string_view text) {
    std::array<bool, kMarkCount + 1> found{};
    for (const std::string_view prefix : kMarkPrefixes) {
        for (std::size_t p = text.find(prefix); p != std::string_view::npos; p = text.find(prefix, p + 1)) {
            const std::string_view rest = text.substr(p);
            for (int m = 0; m < kMarkCount; ++m) {
                const MarkText &mark = kMarkTexts[m];
                if (found[m] || !rest.starts_with(mark.text)) continue;
                found[m] = !mark.root || EndsName(rest, mark.text.size());
            }
        }
    }
    return found;
}

// The key the tests on the whole text give, 0 when none holds.
std::int32_t AnywhereKey(std::string_view text) {
    const std::array<bool, kMarkCount + 1> found = FindMarks(text);
    std::int32_t key = 0;
    for (const AnywhereRule &r : kAnywhereRules)
        if (found[r.first] && (r.second == kNoMark || found[r.second])) key = r.key;
    return key;
}

}  // namespace

std::vector<FormCodeRow> FormCodeRows() {
    std::vector<FormCodeRow> rows;
    ForEachCodeRow([&](std::string_view code, const FormDescriptor &form) {
        FormCodeRow &row = rows.emplace_back();
        row.kCode = code;
        row.fCode.assign(1, 'F').append(code.substr(1));
        row.gCode.assign(1, 'G').append(code.substr(1));
        row.number = NumberOf(form);
    });
    return rows;
}

std::string FormNumberList() {
    std::string list;
    ForEachCodeRow([&](std::string_view, const FormDescriptor &form) { list.append(NumberOf(form)).append(1, ' '); });
    return list;
}

std::int32_t RecognizeQuarnKey(Context &ctx, std::string_view text) {
    const std::string code = Trim(Copy(text, 14, 3));
    ctx.FormKey = 0;
    ForEachCodeRow([&](std::string_view row, const FormDescriptor &form) {
        if (IsCodeOfRow(code, row)) ctx.FormKey = form.key;
    });
    return ctx.FormKey;
}

// The beginning of the report as the window rules read it: as if nothing
// but blanks stood between the declaration and the root. `kept` holds it
// when markup stands there.
std::string_view WindowText(std::string_view text, std::string &kept) {
    const std::size_t root = RootElementAt(text);
    const std::size_t declared = text.find("?>");
    if (root == std::string_view::npos || declared == std::string_view::npos || declared > root) return text;
    std::size_t blanks = declared + 2;
    while (blanks < root && static_cast<unsigned char>(text[blanks]) <= 32) ++blanks;
    if (blanks == root) return text;
    constexpr std::size_t kRead = 4096;  // well past the widest window
    kept.assign(text.substr(0, declared + 2)).append("\r\n").append(text.substr(root, kRead));
    return kept;
}

std::int32_t RecognizeXmlKey(Context &ctx, std::string_view whole) {
    std::string kept;
    const std::string_view text = WindowText(whole, kept);
    // The kind rules and the irregular mark do not depend on the row.
    const FormRuleGroup *group = nullptr;
    for (const FormRuleGroup &g : kFormRuleGroups) {
        if (BeginsWithin(text, g.root, kRootWindow)) {
            group = &g;
            break;
        }
    }
    const std::int32_t groupKey = group ? GroupKey(*group, whole) : 0;
    const bool irregular = BeginsWithin(text, "Периодичность=\"нерегулярная\"", kIrregularWindow);

    std::int32_t key = 0;
    std::string root;
    ForEachCodeRow([&](std::string_view, const FormDescriptor &form) {
        const std::string number = NumberOf(form);
        root.assign("<Ф0409").append(number);
        if (!HasRootName(text, root, kRootWindow)) return;
        if (!group)
            key = DefaultKey(number, irregular);
        else if (groupKey != 0)
            key = groupKey;
    });
    if (const std::int32_t k = AnywhereKey(whole); k != 0) key = k;
    ctx.FormKey = key;
    return key;
}

void DispatchReport(Context &ctx, std::string_view text) {
    ctx.FormKey = 0;
    if (StartsWith(text, "<?xml ")) {
        const DispatchRow *row = FindDispatchRow(RecognizeXmlKey(ctx, text));
        if (!row || !row->toText) throw EExternalException("Это XML, но не ф.ф. " + FormNumberList());
        RunXmlToQuarn(ctx, *row->toText, row->behind);
    } else if (StartsWith(text, "BEGIN_REPORT")) {
        const DispatchRow *row = FindDispatchRow(RecognizeQuarnKey(ctx, text));
        // The message names no form numbers: it ends at its blank.
        if (!row || !row->toXml) throw EInternalException("Это Quarn, но не ф.ф. ");
        RunQuarnToXml(ctx, *row->toXml, row->behind);
    } else {
        throw EExternalException("Это не XML и не Quarn");
    }
}

}  // namespace quarnxml
