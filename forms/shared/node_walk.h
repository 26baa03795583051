// Walking the node table the way the readers of the banking-group forms
// (800I, 800P) do: the records under given paths in table order, attributes
// of enclosing elements passed down from record to record, and records a
// section has taken losing their path, so that no later walk takes them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/node_table.h"

namespace quarnxml {

struct PathMatch {
    std::string_view path;
    bool exact = false;  // false: every path that begins with it
};

// The records whose path matches one of `paths`, in table order, each once.
std::vector<int> RecordsMatching(const NodeTable &nodes, std::initializer_list<PathMatch> paths);

// The values the inheritance step takes, for a walk in table order that
// writes no record but the one it stands on. The elements around a record
// come before it, so once the walk is inside an element what they carry
// stays as it is: an element's value is looked up once, not per record.
class EnclosingValues {
public:
    explicit EnclosingValues(const NodeTable &nodes) : nodes_(&nodes) {}
    // EnclosingValue, as a view of the table's text.
    TextView Of(std::int32_t parent, std::string_view withEquals);

private:
    struct Known {
        std::string name;
        std::int32_t parent = -1;
        TextView value;
    };
    const NodeTable *nodes_;
    std::vector<Known> known_;  // per name, the element last asked about
};

// The inheritance step: when record i does not carry the attribute `name`,
// its attribute text gets name="v" (AppendXmlAttribute) and a blank put in
// front, v being the attribute's value in the nearest element around it
// that carries it, as that element's record now reads (empty when none does;
// an element without attributes carries none). Walked in table order, a
// value given on an enclosing element reaches every record below it, and
// never one of an element beside it. Returns whether it put one in front.
bool InheritAttribute(NodeTable &nodes, int i, std::string_view name);
bool InheritAttribute(NodeTable &nodes, int i, std::string_view name, EnclosingValues &around);
// The value `v` the step takes for an element inside the element of start
// tag `parent` (`withEquals` the name with its "=").
std::string EnclosingValue(const NodeTable &nodes, std::int32_t parent, std::string_view withEquals);
// The same for several attributes of one record, in order (a later one in
// front of an earlier), the record written once.
void InheritAttributes(NodeTable &nodes, int i, std::initializer_list<std::string_view> names);
void InheritAttributes(NodeTable &nodes, int i, std::initializer_list<std::string_view> names,
                       EnclosingValues &around);
// The inheritance step for every record whose path begins with `prefix`.
void InheritAttributeUnder(NodeTable &nodes, std::string_view prefix, std::string_view name);

// The attribute text of the nearest element at or around the start tag
// `parent` that has attributes (for a text: those of the element holding
// it, or of the nearest one around that); empty when none has.
TextView AttributesAround(const NodeTable &nodes, std::int32_t parent);

// Record i's attribute text as the XML gives it: an element's own, a text's
// that of the elements around it (AttributesAround), never the attribute
// text the table gives a text, which is the record's before it.
TextView AttributesOf(const NodeTable &nodes, int i);

// Puts name="value" and a blank in front of record i's attribute text, where
// ReadXmlAttribute finds it before any later one.
void PrefixAttribute(NodeTable &nodes, int i, std::string_view name, std::string_view value);

// Empties record i's path: the record has been taken.
void TakeRecord(NodeTable &nodes, int i);

}  // namespace quarnxml
