#include "forms/shared/node_walk.h"

#include <algorithm>
#include <string>

#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"

namespace quarnxml {

std::vector<int> RecordsMatching(const NodeTable &nodes, std::initializer_list<PathMatch> paths) {
    std::vector<int> out;
    std::vector<std::size_t> starts;
    for (const PathMatch &p : paths) {
        const std::vector<int> found = p.exact ? nodes.RecordsWithPath(p.path) : nodes.RecordsWithPathPrefix(p.path);
        starts.push_back(out.size());
        out.insert(out.end(), found.begin(), found.end());
    }
    if (paths.size() > 1) {
        MergeRecordLists(out, std::move(starts));
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return out;
}

namespace {

TextView FindEnclosing(const NodeTable &nodes, std::int32_t parent, std::string_view withEquals) {
    TextView value;
    for (ElementAt e = nodes.ElementOfToken(parent); e; e = nodes.ElementOfToken(e.parent))
        if (e.record && FindXmlAttribute(e.comm, withEquals, value)) return value;
    return {};
}

}  // namespace

std::string EnclosingValue(const NodeTable &nodes, std::int32_t parent, std::string_view withEquals) {
    return FindEnclosing(nodes, parent, withEquals);
}

TextView EnclosingValues::Of(std::int32_t parent, std::string_view withEquals) {
    auto k = std::find_if(known_.begin(), known_.end(), [&](const Known &x) { return x.name == withEquals; });
    if (k == known_.end()) k = known_.insert(known_.end(), Known{std::string(withEquals)});
    if (k->parent != parent) {
        k->parent = parent;
        k->value = FindEnclosing(*nodes_, parent, withEquals);
    }
    return k->value;
}

TextView AttributesAround(const NodeTable &nodes, std::int32_t parent) {
    for (ElementAt e = nodes.ElementOfToken(parent); e; e = nodes.ElementOfToken(e.parent))
        if (e.HasAttributes()) return e.comm;
    return {};
}

TextView AttributesOf(const NodeTable &nodes, int i) {
    const tmas r = nodes[i];
    return r.uzel.empty() ? r.comm : AttributesAround(nodes, r.parent);
}

bool InheritAttribute(NodeTable &nodes, int i, std::string_view name) {
    EnclosingValues around(nodes);
    return InheritAttribute(nodes, i, name, around);
}

bool InheritAttribute(NodeTable &nodes, int i, std::string_view name, EnclosingValues &around) {
    const std::string withEquals = std::string(name) + "=";
    const tmas r = nodes[i];
    if (HasXmlAttribute(r.comm, withEquals)) return false;
    PrefixAttribute(nodes, i, name, around.Of(r.parent, withEquals));
    return true;
}

void InheritAttributes(NodeTable &nodes, int i, std::initializer_list<std::string_view> names) {
    EnclosingValues around(nodes);
    InheritAttributes(nodes, i, names, around);
}

void InheritAttributes(NodeTable &nodes, int i, std::initializer_list<std::string_view> names,
                       EnclosingValues &around) {
    const tmas r = nodes[i];
    XmlAttributeReader own(r.comm);
    std::string front, withEquals;
    TextView value;
    for (std::string_view name : names) {
        withEquals.assign(name).append(1, '=');
        if (own.Find(withEquals, value)) continue;
        std::string attribute;
        AppendXmlAttribute(attribute, name, around.Of(r.parent, withEquals));
        front.insert(0, attribute.append(1, ' '));
    }
    if (front.empty()) return;
    front.append(r.comm);
    nodes.Mutable(i).comm = std::move(front);
}

void InheritAttributeUnder(NodeTable &nodes, std::string_view prefix, std::string_view name) {
    EnclosingValues around(nodes);
    for (int i : nodes.RecordsWithPathPrefix(prefix)) InheritAttribute(nodes, i, name, around);
}

void PrefixAttribute(NodeTable &nodes, int i, std::string_view name, std::string_view value) {
    NodeField comm = nodes.Mutable(i).comm;
    std::string text;
    text.reserve(name.size() + value.size() + 4 + comm.size());
    AppendXmlAttribute(text, name, value);
    text.append(1, ' ').append(comm);
    comm = std::move(text);
}

void TakeRecord(NodeTable &nodes, int i) { nodes.Mutable(i).tagb.clear(); }

}  // namespace quarnxml
