#include "core/xml_records.h"

#include <unordered_set>

#include "core/errors.h"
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

bool MayBeEmpty(const XmlRecordRule &rule, std::string_view attribute) {
    for (const std::string_view a : rule.emptyKeys)
        if (a == attribute) return true;
    return false;
}

// The key of a record: its key attributes' values, each checked.
std::string KeyOf(const XmlRecordRule &rule, const ElementAt &e) {
    std::string key;
    for (const std::string_view attribute : rule.keys) {
        const XmlAttributes attributes(e.comm);
        const bool empty = MayBeEmpty(rule, attribute);
        if (!attributes.Has(attribute) && !empty) Refuse(rule, "без атрибута " + std::string(attribute));
        const TextView value = attributes.Value(attribute);
        if (value.empty() && !empty) Refuse(rule, "с пустым атрибутом " + std::string(attribute));
        key += value;
        key += '\0';
    }
    return key;
}

// The key as a message names it: each attribute with its value.
std::string KeyShown(const XmlRecordRule &rule, const ElementAt &e) {
    std::string shown;
    for (const std::string_view attribute : rule.keys) {
        if (!shown.empty()) shown += ' ';
        shown += Quoted(attribute, RecordValue(e, attribute));
    }
    return shown;
}

// `scope`'s number and the key, as one text for an index.
std::string ScopedKey(std::int32_t scope, std::string_view key) {
    std::string s = std::to_string(scope);
    s += '\0';
    s += key;
    return s;
}

int WithinPath(const Context &ctx, std::string_view within) {
    return within.empty() ? -1 : ctx.XmlNodes.PathNumber(ctx.CurrentRootElement + std::string(within));
}

std::int32_t ScopeOf(const NodeTable &nodes, const ElementAt &e, std::string_view within, int withinPath) {
    return within.empty() ? 0 : EnclosingOfPath(nodes, e, withinPath);
}

void CheckRule(const Context &ctx, const XmlRecordRule &rule) {
    const std::vector<ElementAt> records = TakeRecords(ctx, rule);
    if (records.empty()) return;
    std::unordered_set<std::string> seen;
    for (const ElementAt &e : records) {
        const std::string key = KeyOf(rule, e);
        if (rule.keys.empty() || rule.repeatsKept) continue;
        if (!seen.insert(ScopedKey(e.parent, key)).second) RefuseRecord(rule, e, "указан дважды");
    }
    for (const std::string_view value : rule.values) {
        std::unordered_set<std::int32_t> holders;  // the records that hold one already
        for (const ElementAt &v : ctx.XmlNodes.ElementsWithPath(RecordPath(ctx, rule) + std::string(value)))
            if (!holders.insert(v.parent).second) {
                const std::string shown = KeyShown(rule, ctx.XmlNodes.ElementOfToken(v.parent));
                throw EExternalException("в XML-file элемент " + std::string(value) + " указан дважды в элементе " +
                                         std::string(rule.element) + (shown.empty() ? "" : " с " + shown));
            }
    }
    for (const XmlLink &link : rule.links) {
        const RecordsByKey targets(ctx, *link.target, link.within);
        for (const ElementAt &e : records) {
            const TextView value = RecordValue(e, link.attribute);
            if (value.empty()) {
                if (link.optional) continue;
                Refuse(rule, "без атрибута " + std::string(link.attribute));
            }
            if (!targets.Find(e, link.attribute))
                Refuse(rule, "с " + Quoted(link.attribute, value) + " не указывает ни на один элемент " +
                                 std::string(link.target->element));
        }
    }
}

}  // namespace

std::string RecordPath(const Context &ctx, const XmlRecordRule &rule) {
    return ctx.CurrentRootElement + std::string(rule.parent) + std::string(rule.element);
}

void CheckXmlRecords(const Context &ctx, std::span<const XmlRecordRule> rules) {
    for (const XmlRecordRule &rule : rules) CheckRule(ctx, rule);
}

std::vector<ElementAt> TakeRecords(const Context &ctx, const XmlRecordRule &rule) {
    return ctx.XmlNodes.ElementsWithPath(RecordPath(ctx, rule));
}

TextView RecordValue(const ElementAt &record, std::string_view attribute) {
    return XmlAttributes(record.comm).Value(attribute);
}

void RefuseRecord(const XmlRecordRule &rule, const ElementAt &record, std::string_view what) {
    const std::string shown = KeyShown(rule, record);
    Refuse(rule, (shown.empty() ? "" : "с " + shown + " ") + std::string(what));
}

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

RecordsByKey::RecordsByKey(const Context &ctx, const XmlRecordRule &rule, std::string_view within)
    : ctx_(&ctx), withinPath_(WithinPath(ctx, within)) {
    const std::string_view key = rule.keys.empty() ? std::string_view() : rule.keys.front();
    for (const ElementAt &e : TakeRecords(ctx, rule)) {
        const std::int32_t scope = ScopeOf(ctx.XmlNodes, e, within, withinPath_);
        byKey_.emplace(ScopedKey(scope, RecordValue(e, key)), e);
    }
}

ElementAt RecordsByKey::Find(const ElementAt &record, std::string_view attribute) const {
    const TextView value = RecordValue(record, attribute);
    if (value.empty()) return {};
    const std::int32_t scope = withinPath_ < 0 ? 0 : EnclosingOfPath(ctx_->XmlNodes, record, withinPath_);
    return Find(scope, value);
}

ElementAt RecordsByKey::Find(std::int32_t scope, std::string_view key) const {
    const auto it = byKey_.find(ScopedKey(scope, key));
    return it == byKey_.end() ? ElementAt() : it->second;
}

}  // namespace quarnxml
