// Records as an XML report carries them: the one rule every XML-to-text
// reader takes its records by.
//
// A form names the elements it reads as records, each with the attributes
// that key it and the links it carries to records of another kind, as data
// (`XmlRecordRule`, in ToTextRules::records or a version's own `records`).
// Before the form's body runs, the driver checks every record of every rule
// at once (CheckXmlRecords): a record whose key is missing or empty, two
// records of one key inside one element where the text has room for one,
// and a link that names no record are refused with "-1", naming the element,
// the attribute and the value. So a body never meets a record it would have
// to drop, merge or take for another: it reads what it finds.
//
// What no rule names is no record: a body that reads its records through
// TakeRecords (or by their whole path) passes over an element of a name it
// does not read with all it holds, and an attribute it does not read. An
// attribute a record leaves out reads as empty, as one given empty does.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/context.h"
#include "core/node_table.h"

namespace quarnxml {

struct XmlRecordRule;

// A link of a record to a record of another kind: the value of its
// attribute `attribute` is the key (the first key attribute; with
// `alongWith`, the key after theirs) of one record of `target`. Where `within` is given (a path below the root, names joined),
// the record it names stands inside the same element of that path as the
// record that names it: a tranche of the same loan, not of any loan.
struct XmlLink {
    std::string_view attribute;
    const XmlRecordRule *target = nullptr;
    std::string_view within;
    // An empty or absent link names nothing and is no fault.
    bool optional = false;
    // Further attributes of the record that name the target's keys before
    // the one `attribute` names, in their order: the loan (НомПоПор) of the
    // tranche (НомПоПорТранш) a restructuring names.
    std::span<const std::string_view> alongWith = {};
    // A value that names no record by design (the loan's own level, "0"),
    // compared as the target compares its key: no fault, and no target.
    std::string_view none = {};
};

// The elements of one name and place that a reader reads as records: those
// at the root's path, then `parent` (the path below the root, names joined
// as the node table joins them: "Данные117Заемщик"), then `element`. Every
// such element counts, one without attributes too.
struct XmlRecordRule {
    std::string_view parent;
    std::string_view element;
    // The attributes that key the record, which text to XML always writes
    // with a value: every record carries each of them, not empty.
    std::span<const std::string_view> keys = {};
    // Two records of one key inside one element: the text has room for both,
    // and both are kept. Otherwise the second is refused naming the key.
    bool repeatsKept = false;
    std::span<const XmlLink> links = {};
    // The keys are whole numbers, told apart as numbers ("05" is "5"); a key
    // that is none is refused naming element, attribute and value.
    bool numbers = false;
    // Two records of one key are given twice wherever they stand in the
    // report, not only inside one parent: records keyed by the report's
    // values, whatever containers hold them.
    bool repeatsAnywhere = false;
    // Further attributes text to XML always writes with a value (those its
    // text tells the record by), which tell no records apart: refused as a
    // key is where missing or empty, never compared.
    std::span<const std::string_view> required = {};
    // One such element in its parent at most (in the report, with
    // `repeatsAnywhere`): a part of the report the text holds once; a second
    // is refused naming it.
    bool single = false;
    // The keys of these names are values of the text's lines, which a line
    // may leave empty and text to XML then writes empty: such a key left out
    // or given empty is the empty key, a record of its own (repeats are
    // refused all the same).
    std::span<const std::string_view> emptyKeys = {};
    // The elements inside a record that hold its values (their names), of
    // which the text has room for one each: a second of one name inside one
    // record is refused naming it and the record.
    std::span<const std::string_view> values = {};
    // Other names the first key stands under in records that leave its own
    // name out (a row code under the name of another version's rows): the
    // first of them a record carries is its key.
    std::span<const std::string_view> keyNames = {};
};

// The whole path of a rule's elements in the node table.
std::string RecordPath(const Context &ctx, const XmlRecordRule &rule);

// Checks every record of `rules`: the keys and repeats of every rule, then
// their links; the first fault is refused with "-1".
void CheckXmlRecords(const Context &ctx, std::span<const XmlRecordRule> rules);

// The records of a rule in document order, those without attributes too.
std::vector<ElementAt> TakeRecords(const Context &ctx, const XmlRecordRule &rule);

// The value of a record's attribute as the reader takes it: trimmed, empty
// where the record leaves it out.
TextView RecordValue(const ElementAt &record, std::string_view attribute);

// The name a record carries its key `k` under: the key's own, or, for the
// first key, the first of the rule's `keyNames` the record has in its place.
std::string_view KeyName(const XmlRecordRule &rule, const ElementAt &record, std::size_t k);

// The value of a record's whole-number key as a number, to place records by
// it: 0 where it is none, which the check of a rule with `numbers` refuses.
std::int32_t RecordNumber(const ElementAt &record, std::string_view attribute);

// Refuses `record` of `rule` with "-1", naming it as the check does: "в
// XML-file элемент E с K="v" " and `what`, K="v" each of its keys (none for
// a rule without keys). For a fault only the body can see (a repeat past
// what the text has room for).
[[noreturn]] void RefuseRecord(const XmlRecordRule &rule, const ElementAt &record, std::string_view what);

// The records of a rule by their key (the first key attribute), for a reader
// that places records by the links others carry to them; built once, looked
// up in constant time.
class RecordsByKey {
public:
    RecordsByKey(const Context &ctx, const XmlRecordRule &rule, std::string_view within = {});
    // The records a link names, by as many of their keys as the link gives.
    RecordsByKey(const Context &ctx, const XmlLink &link);
    // The record that `link`'s attribute of `record` names; a false one
    // where it names none (an optional link left empty).
    ElementAt Find(const ElementAt &record, std::string_view attribute) const;
    // The record of key `key` inside the element of start tag `scope` of the
    // `within` path (0 without one); a false one where there is none.
    ElementAt Find(std::int32_t scope, std::string_view key) const;
    // The record `link` of `record` names; a false one where it names none
    // (left empty, or the link's `none`).
    ElementAt Find(const ElementAt &record, const XmlLink &link) const;

private:
    void Index(const XmlRecordRule &rule, std::string_view within, std::size_t keys);

    const Context *ctx_;
    const XmlRecordRule *rule_ = nullptr;
    int withinPath_ = -1;
    std::unordered_map<std::string, ElementAt> byKey_;
};

// The records of a rule by the element they stand in, for a reader that
// takes a record's children from the record itself (never from the record
// before them); built once, looked up in constant time.
class RecordsWithin {
public:
    RecordsWithin(const Context &ctx, const XmlRecordRule &rule);
    // The records that stand right inside `around`, in document order.
    std::span<const ElementAt> Of(const ElementAt &around) const;

private:
    std::unordered_map<std::int32_t, std::vector<ElementAt>> byParent_;
};

// The start tag of the element around `e` (at any depth) whose path is path
// number `path`; 0 where no element around it has that path.
std::int32_t EnclosingOfPath(const NodeTable &nodes, const ElementAt &e, int path);

}  // namespace quarnxml
