#include "forms/shared/node_walk.h"

#include <algorithm>
#include <string>

#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"

namespace quarnxml {

std::vector<int> RecordsMatching(const NodeTable &nodes, std::initializer_list<PathMatch> paths) {
    std::vector<int> out;
    for (const PathMatch &p : paths) {
        const std::vector<int> found = p.exact ? nodes.RecordsWithPath(p.path) : nodes.RecordsWithPathPrefix(p.path);
        out.insert(out.end(), found.begin(), found.end());
    }
    if (paths.size() > 1) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return out;
}

std::string EnclosingValue(const NodeTable &nodes, std::int32_t parent, std::string_view withEquals) {
    TextView value;
    for (ElementAt e = nodes.ElementOfToken(parent); e; e = nodes.ElementOfToken(e.parent))
        if (e.record && FindXmlAttribute(e.comm, withEquals, value)) return ReadXmlAttribute(e.comm, withEquals);
    return {};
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
    const std::string withEquals = std::string(name) + "=";
    if (HasXmlAttribute(nodes[i].comm, withEquals)) return false;
    PrefixAttribute(nodes, i, name, EnclosingValue(nodes, nodes[i].parent, withEquals));
    return true;
}

void InheritAttributes(NodeTable &nodes, int i, std::initializer_list<std::string_view> names) {
    std::string front;
    XmlAttributeReader own(nodes[i].comm);
    TextView value;
    for (std::string_view name : names) {
        std::string withEquals(name);
        withEquals += '=';
        if (own.Find(withEquals, value)) continue;
        std::string attribute;
        AppendXmlAttribute(attribute, name, EnclosingValue(nodes, nodes[i].parent, withEquals));
        front = attribute + " " + front;
    }
    if (front.empty()) return;
    NodeField comm = nodes.Mutable(i).comm;
    front.append(comm);
    comm = std::move(front);
}

void InheritAttributeUnder(NodeTable &nodes, std::string_view prefix, std::string_view name) {
    for (int i : nodes.RecordsWithPathPrefix(prefix)) InheritAttribute(nodes, i, name);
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
