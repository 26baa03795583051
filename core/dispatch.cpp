#include "core/dispatch.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/dispatch_table.h"
#include "core/errors.h"
#include "core/quarn_to_xml.h"
#include "core/tokenizer.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_to_quarn.h"
#include "core/xml_value.h"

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

// The attribute `name` (its name alone) of the first element of the text
// that carries it, of the elements that begin before `limit`: its value,
// and in `at` where its name begins; false when no element does. Markup cut
// short is passed over by its "<" alone.
bool FirstElementAttribute(std::string_view text, std::string_view name, TextView &value, std::size_t &at,
                           std::size_t limit = std::string_view::npos) {
    for (std::size_t lt = text.find('<'); lt != std::string_view::npos && lt < limit;) {
        const std::string_view s = text.substr(lt);
        const std::size_t length = MarkupLength(s);
        if (length == std::string_view::npos) {
            lt = text.find('<', lt + 1);
            continue;
        }
        if (MarkupAt(s) == Markup::Element)
            for (const XmlAttribute &a : XmlAttributes(s.substr(1, length - 2)))
                if (a.name == name) {
                    value = a.value;
                    at = static_cast<std::size_t>(a.name.data() - text.data());
                    return true;
                }
        lt = text.find('<', lt + length);
    }
    return false;
}

// An attribute value as XML gives it, in its canonical spelling.
std::string ValueAsGiven(std::string_view value) {
    std::string given;
    return CanonicalAttributeValue(value, given) ? given : std::string(value);
}

// The value of that attribute as XML gives it; empty when no element carries it.
std::string FirstElementValue(std::string_view text, std::string_view name) {
    TextView value;
    std::size_t at;
    return FirstElementAttribute(text, name, value, at) ? ValueAsGiven(value) : std::string();
}

// The key the form's kind rules give (the last rule that holds), 0 when none does.
std::int32_t KindKey(const XmlRecognition &rules, std::string_view text) {
    const std::string kind = FirstElementValue(text, "ВидОтчета");
    const std::string period = FirstElementValue(text, "Периодичность");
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

// Whether the first element that carries a periodicity carries
// "нерегулярная", its name beginning at a position from 1 to `window`.
bool IsIrregular(std::string_view text, std::size_t window) {
    TextView value;
    std::size_t at;
    return FirstElementAttribute(text, "Периодичность", value, at, window) && at < window &&
           ValueAsGiven(value) == "нерегулярная";
}

// The key of a root element of a form without kind rules: its own, with
// the digit 1 appended for an irregular report.
std::int32_t DefaultKey(const FormDescriptor &form, bool irregular) {
    return irregular && !form.recognition.irregularKeepsKey ? form.key * 10 + 1 : form.key;
}

// A rule of a dispatched form with the key it gives.
struct AnywhereRule {
    const XmlAnywhereRule *rule;
    std::int32_t key;
};

// The rules of every dispatch line's XML-to-text form, by order.
std::vector<AnywhereRule> AnywhereRules() {
    std::vector<AnywhereRule> rules;
    for (const DispatchRow &r : DispatchRows()) {
        if (!r.toText) continue;
        for (const XmlAnywhereRule &rule : r.toText->recognition.anywhere) rules.push_back({&rule, r.key});
    }
    std::stable_sort(rules.begin(), rules.end(),
                     [](const AnywhereRule &a, const AnywhereRule &b) { return a.rule->order < b.rule->order; });
    return rules;
}

// The root element of the report: its name and its attribute text.
struct RootElement {
    std::string_view name;
    std::string_view attributes;
};

// The length of the prefix and colon of the element name at the start of
// `tag` (0 for a name without one).
std::size_t PrefixLength(std::string_view tag) {
    for (std::size_t i = 0; i < tag.size() && !EndsName(tag, i) && tag[i] != '/' && tag[i] != '>'; ++i)
        if (tag[i] == ':') return i + 1;
    return 0;
}

// The root's name is its local name, whatever prefix binds the report's namespace.
RootElement ReadRootElement(std::string_view text) {
    const std::size_t at = RootElementAt(text);
    if (at == std::string_view::npos) return {};
    const std::string_view s = text.substr(at);
    const std::size_t length = MarkupLength(s);
    if (length == std::string_view::npos) return {};
    std::string_view tag = s.substr(1, length - 2);
    tag.remove_prefix(PrefixLength(tag));
    std::size_t end = 0;
    while (end < tag.size() && !EndsName(tag, end) && tag[end] != '/') ++end;
    return {tag.substr(0, end), tag.substr(end)};
}

// Whether the root is the mark's element, or carries its attribute with
// the mark's value.
bool MarkHolds(const XmlMark &mark, const RootElement &root) {
    switch (mark.kind) {
        case XmlMarkKind::None: return true;
        case XmlMarkKind::Root: return root.name == mark.value;
        case XmlMarkKind::FormCode:
        case XmlMarkKind::ReportKind: {
            TextView value;
            const std::string_view name = mark.kind == XmlMarkKind::FormCode ? "КодФормы=" : "ВидОтчета=";
            return FindXmlAttribute(root.attributes, name, value) && ValueAsGiven(value) == mark.value;
        }
    }
    return false;
}

// The key the rules on the root give, the last that holds; 0 when none does.
std::int32_t AnywhereKey(std::string_view text) {
    const RootElement root = ReadRootElement(text);
    std::int32_t key = 0;
    for (const AnywhereRule &r : AnywhereRules())
        if (MarkHolds(r.rule->first, root) && MarkHolds(r.rule->second, root)) key = r.key;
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
// but blanks stood between the declaration and the root, and the root's
// name had no prefix. `kept` holds it when it is not the report's own.
std::string_view WindowText(std::string_view text, std::string &kept) {
    const std::size_t root = RootElementAt(text);
    const std::size_t declared = text.find("?>");
    if (root == std::string_view::npos || declared == std::string_view::npos || declared > root) return text;
    std::size_t blanks = declared + 2;
    while (blanks < root && static_cast<unsigned char>(text[blanks]) <= 32) ++blanks;
    const std::size_t prefix = PrefixLength(text.substr(root + 1));
    if (blanks == root && prefix == 0) return text;
    constexpr std::size_t kRead = 4096;  // well past the widest window
    if (blanks == root) kept.assign(text.substr(0, root + 1));
    else kept.assign(text.substr(0, declared + 2)).append("\r\n<");
    kept.append(text.substr(root + 1 + prefix, kRead));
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
    const bool irregular = IsIrregular(text, kIrregularWindow);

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
        if (!row->behind && !ctx.SecondXmlDocument.empty()) throw EMalformedReport(ctx.SecondXmlDocument);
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
