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

// The key the form's kind rules give (the last rule that holds), 0 when none does.
std::int32_t KindKey(const XmlRecognition &rules, std::string_view text) {
    const std::string kind = FirstElementAttribute(text, "ВидОтчета=");
    const std::string period = FirstElementAttribute(text, "Периодичность=");
    const std::string upperKind = rules.kindsIgnoreCase ? UpperText(kind) : std::string();
    std::int32_t key = 0;
    for (const XmlKindRule &r : rules.kinds) {
        const bool kindHolds = r.anyKind || (rules.kindsIgnoreCase ? UpperText(r.kind) == upperKind : r.kind == kind);
        const bool periodHolds = r.periods[0].empty() || r.periods[0] == period ||
                                 (!r.periods[1].empty() && r.periods[1] == period);
        if (kindHolds && periodHolds) key = r.key;
    }
    return key;
}

// The key of a root element of a form without kind rules: its own, with
// the digit 1 appended for an irregular report.
std::int32_t DefaultKey(const FormDescriptor &form, bool irregular) {
    return irregular && !form.recognition.irregularKeepsKey ? form.key * 10 + 1 : form.key;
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
    // The kind rules and the irregular mark do not depend on the row; the
    // first form of kind rules whose root begins in the window has them.
    const FormDescriptor *kinds = nullptr;
    std::string root;
    for (const DispatchRow &r : DispatchRows()) {
        if (!r.toText || r.toText->recognition.kinds.empty()) continue;
        if (BeginsWithin(text, root.assign("<Ф0409").append(r.toText->number), kRootWindow)) {
            kinds = r.toText;
            break;
        }
    }
    const std::int32_t kindKey = kinds ? KindKey(kinds->recognition, whole) : 0;
    const bool irregular = BeginsWithin(text, "Периодичность=\"нерегулярная\"", kIrregularWindow);

    std::int32_t key = 0;
    ForEachCodeRow([&](std::string_view, const FormDescriptor &form) {
        root.assign("<Ф0409").append(NumberOf(form));
        if (!HasRootName(text, root, kRootWindow)) return;
        if (!kinds)
            key = DefaultKey(form, irregular);
        else if (kindKey != 0)
            key = kindKey;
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
