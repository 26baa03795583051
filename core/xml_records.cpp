/*
 * Checks the elements that record rules describe, then finds them again by key, by parent or
 * through a link. CheckXmlRecords makes two passes, keys and repeats first and links second, and
 * the first fault throws EExternalException. The links are tested with RecordsByKey, the same
 * index a reader can build for its own lookups. Repeats and lookups both compare composed texts: a
 * scope number, a NUL, then the canonical key values. Code that builds such a text and code that
 * looks it up must therefore compose it alike, or records silently stop matching.
 */
#include "core/xml_records.h"

#include <algorithm>
#include <unordered_set>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/xml_attr.h"

namespace quarnxml {
namespace {

std::string Quoted(std::string_view attribute, std::string_view value) {
    return std::string(attribute) + "=\"" + std::string(value) + "\"";
}

[[noreturn]] void Refuse(const XmlRecordRule &rule, const std::string &what) {
    throw EExternalException("в XML-file элемент " + std::string(rule.element) + " " + what);
}

// A key's value as records are told apart by it: a whole number by its
// value where the keys are numbers; `ok` false where such a value is none.
std::string Canonical(bool numbers, std::string_view value, bool &ok) {
    ok = true;
    if (!numbers) return std::string(value);
    std::int32_t n = 0;
    // Printing the parsed number back drops its spelling: "05" and "5" both become "5". A value
    // that does not parse is handed back unchanged with `ok` false.
    ok = TryStrToInt(value, n);
    return ok ? std::to_string(n) : std::string(value);
}

// For callers that don't refuse: a value that is no whole number is then compared by its text.
std::string Canonical(bool numbers, std::string_view value) {
    bool ok = true;
    return Canonical(numbers, value, ok);
}

bool MayBeEmpty(const XmlRecordRule &rule, std::string_view attribute) {
    return std::find(rule.emptyKeys.begin(), rule.emptyKeys.end(), attribute) != rule.emptyKeys.end();
}

// The names of key `k` as a refusal of a record without it names them.
std::string KeyNamesShown(const XmlRecordRule &rule, std::size_t k) {
    std::string shown(rule.keys[k]);
    // Only the first key can stand under other names, as in KeyName, so only its refusal lists
    // them.
    if (k == 0)
        for (const std::string_view name : rule.keyNames) shown += " или " + std::string(name);
    return shown;
}

// The key of a record: its key attributes' values, each checked.
std::string KeyOf(const XmlRecordRule &rule, const ElementAt &e) {
    std::string key;
    for (std::size_t k = 0; k < rule.keys.size(); ++k) {
        const std::string_view attribute = KeyName(rule, e, k);
        const XmlAttributes attributes(e.comm);
        // Asked by the rule's own name for the key, even when the record carries it under one of
        // `keyNames`.
        const bool mayBeEmpty = MayBeEmpty(rule, rule.keys[k]);
        if (!attributes.Has(attribute) && !mayBeEmpty) Refuse(rule, "без атрибута " + KeyNamesShown(rule, k));
        const TextView value = attributes.Value(attribute);
        if (value.empty() && !mayBeEmpty) Refuse(rule, "с пустым атрибутом " + std::string(attribute));
        bool ok = true;
        // An empty value gets this far only for a key that may be empty, and it skips the number
        // test, which would otherwise refuse it.
        const std::string canonical = value.empty() ? std::string() : Canonical(rule.numbers, value, ok);
        if (!ok) Refuse(rule, "с " + Quoted(attribute, value) + " не целое число");
        // Empty leading keys add no separator, yet different keys stay different: of two keys,
        // empty and 5 give "5", while 5 and empty give "5" and a NUL. Index and Find separate by
        // position instead, so this text serves the repeat check only and must not be looked up in
        // a RecordsByKey.
        if (!key.empty()) key += '\0';
        key += canonical;
    }
    return key;
}

// The key as a message names it: each attribute with its value.
std::string KeyShown(const XmlRecordRule &rule, const ElementAt &e) {
    std::string shown;
    for (std::size_t k = 0; k < rule.keys.size(); ++k) {
        if (!shown.empty()) shown += ' ';
        const std::string_view attribute = KeyName(rule, e, k);
        shown += Quoted(attribute, RecordValue(e, attribute));
    }
    return shown;
}

// `scope`'s number and the key, as one text for an index.
std::string ScopedKey(std::int32_t scope, std::string_view key) {
    std::string s = std::to_string(scope);
    // The NUL keeps scope 1 with key "23" apart from scope 12 with key "3".
    s += '\0';
    s += key;
    return s;
}

int WithinPath(const Context &ctx, std::string_view within) {
    return within.empty() ? -1 : ctx.XmlNodes.PathNumber(ctx.CurrentRootElement + std::string(within));
}

// Scope 0 stands for the whole report, and also for an element outside any element of the `within`
// path.
std::int32_t ScopeOf(const NodeTable &nodes, const ElementAt &e, std::string_view within, int withinPath) {
    return within.empty() ? 0 : EnclosingOfPath(nodes, e, withinPath);
}

// The attributes of a link in the order of the target's keys they name.
std::vector<std::string_view> LinkAttributes(const XmlLink &link) {
    std::vector<std::string_view> names(link.alongWith.begin(), link.alongWith.end());
    names.push_back(link.attribute);
    return names;
}

void CheckLink(const Context &ctx, const XmlRecordRule &rule, const std::vector<ElementAt> &records,
               const XmlLink &link) {
    const RecordsByKey targets(ctx, link);
    const bool numbers = link.target->numbers;
    // The link's own attribute is named first.
    std::vector<std::string_view> names = LinkAttributes(link);
    // Turns {loan, tranche} into {tranche, loan}. This affects only the order of checks and the
    // message; Find puts the names together itself, in key order.
    std::rotate(names.begin(), names.end() - 1, names.end());
    for (const ElementAt &e : records) {
        const TextView value = RecordValue(e, link.attribute);
        if (value.empty()) {
            // An empty optional link is passed over before its `alongWith` attributes are looked
            // at, so these may be missing too.
            if (link.optional) continue;
            Refuse(rule, "без атрибута " + std::string(link.attribute));
        }
        std::string shown;
        for (const std::string_view name : names) {
            const TextView v = RecordValue(e, name);
            if (v.empty()) Refuse(rule, "без атрибута " + std::string(name));
            bool ok = true;
            Canonical(numbers, v, ok);
            if (!ok) Refuse(rule, "с " + Quoted(name, v) + " не целое число");
            if (!shown.empty()) shown += ' ';
            shown += Quoted(name, v);
        }
        // Tested after the loop, so a link holding the `none` value must still carry its
        // `alongWith` attributes, well formed. With number keys "00" matches a `none` of "0".
        if (!link.none.empty() && Canonical(numbers, value) == Canonical(numbers, link.none)) continue;
        if (!targets.Find(e, link))
            Refuse(rule, "с " + shown + " не указывает ни на один элемент " + std::string(link.target->element));
    }
}

void CheckKeys(const Context &ctx, const XmlRecordRule &rule) {
    const std::vector<ElementAt> records = TakeRecords(ctx, rule);
    std::unordered_set<std::string> seen;
    for (const ElementAt &e : records) {
        // Called for its refusals as well: keys are checked even where the rule keeps repeats and
        // the text goes unused.
        const std::string key = KeyOf(rule, e);
        for (const std::string_view attribute : rule.required) {
            const XmlAttributes attributes(e.comm);
            if (!attributes.Has(attribute)) Refuse(rule, "без атрибута " + std::string(attribute));
            if (attributes.Value(attribute).empty()) Refuse(rule, "с пустым атрибутом " + std::string(attribute));
        }
        // Element numbers as scope let the same key stand once in each parent; the shared 0 makes
        // it unique across the report.
        const std::int32_t scope = rule.repeatsAnywhere ? 0 : e.parent;
        // Comes before the exit below, so that a rule without keys can still be limited to one
        // element.
        if (rule.single && !seen.insert(ScopedKey(scope, {})).second) Refuse(rule, "указан дважды");
        if (rule.keys.empty() || rule.repeatsKept) continue;
        if (!seen.insert(ScopedKey(scope, key)).second) RefuseRecord(rule, e, "указан дважды");
    }
    for (const std::string_view value : rule.values) {
        // A fresh set for each name: a record may hold one element of every listed name, but not
        // two of the same.
        std::unordered_set<std::int32_t> holders;  // the records that hold one already
        for (const ElementAt &v : ctx.XmlNodes.ElementsWithPath(RecordPath(ctx, rule) + std::string(value)))
            if (!holders.insert(v.parent).second) {
                const std::string shown = KeyShown(rule, ctx.XmlNodes.ElementOfToken(v.parent));
                throw EExternalException("в XML-file элемент " + std::string(value) + " указан дважды в элементе " +
                                         std::string(rule.element) + (shown.empty() ? "" : " с " + shown));
            }
    }
}

void CheckLinks(const Context &ctx, const XmlRecordRule &rule) {
    if (rule.links.empty()) return;
    const std::vector<ElementAt> records = TakeRecords(ctx, rule);
    for (const XmlLink &link : rule.links) CheckLink(ctx, rule, records, link);
}

}  // namespace

// The names are joined with no separator, so `parent` has to be spelled the way the node table
// joins its paths.
std::string RecordPath(const Context &ctx, const XmlRecordRule &rule) {
    return ctx.CurrentRootElement + std::string(rule.parent) + std::string(rule.element);
}

void CheckXmlRecords(const Context &ctx, std::span<const XmlRecordRule> rules) {
    // A link is checked once the records it may name are: a link to a
    // record without its key is refused for the key.
    for (const XmlRecordRule &rule : rules) CheckKeys(ctx, rule);
    for (const XmlRecordRule &rule : rules) CheckLinks(ctx, rule);
}

std::vector<ElementAt> TakeRecords(const Context &ctx, const XmlRecordRule &rule) {
    return ctx.XmlNodes.ElementsWithPath(RecordPath(ctx, rule));
}

std::string_view KeyName(const XmlRecordRule &rule, const ElementAt &record, std::size_t k) {
    if (k > 0 || rule.keyNames.empty()) return rule.keys[k];
    const XmlAttributes attributes(record.comm);
    // The rule's own name wins over the others, even where its value is empty.
    if (attributes.Has(rule.keys[0])) return rule.keys[0];
    for (const std::string_view name : rule.keyNames)
        if (attributes.Has(name)) return name;
    // With none of the names present the own name is returned, so the value reads as empty and a
    // refusal names the expected attribute.
    return rule.keys[0];
}

TextView RecordValue(const ElementAt &record, std::string_view attribute) {
    return XmlAttributes(record.comm).Value(attribute);
}

std::int32_t RecordNumber(const ElementAt &record, std::string_view attribute) {
    std::int32_t n = 0;
    // A real 0 and a value that is no number give the same result.
    return TryStrToInt(RecordValue(record, attribute), n) ? n : 0;
}

void RefuseRecord(const XmlRecordRule &rule, const ElementAt &record, std::string_view what) {
    const std::string shown = KeyShown(rule, record);
    Refuse(rule, (shown.empty() ? "" : "с " + shown + " ") + std::string(what));
}

// Climbs from the parent, so `e` itself never counts, and the nearest element of the path wins.
std::int32_t EnclosingOfPath(const NodeTable &nodes, const ElementAt &e, int path) {
    if (path < 0) return 0;
    for (std::int32_t at = e.parent; at != 0;) {
        const ElementAt around = nodes.ElementOfToken(at);
        if (!around) return 0;
        if (nodes.PathNumber(around.tagb) == path) return around.num;
        at = around.parent;
    }
    return 0;
}

RecordsWithin::RecordsWithin(const Context &ctx, const XmlRecordRule &rule) {
    for (const ElementAt &e : TakeRecords(ctx, rule)) byParent_[e.parent].push_back(e);
}

// The span points into this object's own storage, so the object must outlive it.
std::span<const ElementAt> RecordsWithin::Of(const ElementAt &around) const {
    const auto it = byParent_.find(around.num);
    return it == byParent_.end() ? std::span<const ElementAt>() : std::span<const ElementAt>(it->second);
}

// Keeps pointers to the context and the rule, which must both outlive the index. Only the first
// key is indexed.
RecordsByKey::RecordsByKey(const Context &ctx, const XmlRecordRule &rule, std::string_view within)
    : ctx_(&ctx), rule_(&rule), withinPath_(WithinPath(ctx, within)) {
    Index(rule, within, 1);
}

RecordsByKey::RecordsByKey(const Context &ctx, const XmlLink &link)
    : ctx_(&ctx), rule_(link.target), withinPath_(WithinPath(ctx, link.within)) {
    Index(*link.target, link.within, 1 + link.alongWith.size());
}

void RecordsByKey::Index(const XmlRecordRule &rule, std::string_view within, std::size_t keys) {
    // A link may give more attributes than the target has keys; the index stops at the keys there
    // are.
    keys = std::min(keys, rule.keys.size());
    for (const ElementAt &e : TakeRecords(*ctx_, rule)) {
        const std::int32_t scope = ScopeOf(ctx_->XmlNodes, e, within, withinPath_);
        std::string key;
        for (std::size_t k = 0; k < keys; ++k) {
            if (k > 0) key += '\0';
            key += Canonical(rule.numbers, RecordValue(e, KeyName(rule, e, k)));
        }
        // Does not overwrite: where records share a scope and key, the first one taken stays. That
        // happens, for instance, when a link gives only the first of a target's two keys.
        byKey_.emplace(ScopedKey(scope, key), e);
    }
}

// Looks up a single value, so it fits an index built on one key; one built on two keys holds
// longer texts that this never matches.
ElementAt RecordsByKey::Find(const ElementAt &record, std::string_view attribute) const {
    const TextView value = RecordValue(record, attribute);
    if (value.empty()) return {};
    // The scope comes from the record that holds the link, just as Index took it from the target,
    // so both must stand in the same enclosing element. Two records outside any such element share
    // scope 0 and can match.
    const std::int32_t scope = withinPath_ < 0 ? 0 : EnclosingOfPath(ctx_->XmlNodes, record, withinPath_);
    return Find(scope, Canonical(rule_->numbers, value));
}

// `key` must already be canonical: with number keys, "05" finds nothing where "5" does.
ElementAt RecordsByKey::Find(std::int32_t scope, std::string_view key) const {
    const auto it = byKey_.find(ScopedKey(scope, key));
    return it == byKey_.end() ? ElementAt() : it->second;
}

ElementAt RecordsByKey::Find(const ElementAt &record, const XmlLink &link) const {
    const TextView value = RecordValue(record, link.attribute);
    if (value.empty()) return {};
    const bool numbers = rule_->numbers;
    // Gives the same false element as a failed lookup, which is why CheckLink tests for `none`
    // itself before calling.
    if (!link.none.empty() && Canonical(numbers, value) == Canonical(numbers, link.none)) return {};
    const std::vector<std::string_view> names = LinkAttributes(link);
    std::string key;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // Separated by position exactly as in Index: loan "07" and tranche "3" as numbers give
        // "7", a NUL, "3". The index has to be built from a link with as many attributes.
        if (k > 0) key += '\0';
        key += Canonical(numbers, RecordValue(record, names[k]));
    }
    const std::int32_t scope = withinPath_ < 0 ? 0 : EnclosingOfPath(ctx_->XmlNodes, record, withinPath_);
    return Find(scope, key);
}

}  // namespace quarnxml
