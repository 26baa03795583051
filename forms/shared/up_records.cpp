#include "forms/shared/up_records.h"

#include "core/numbers.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "core/xml_out.h"
#include "forms/shared/node_walk.h"

namespace quarnxml {
namespace {

// The identifier (1 to 5) a type picks, 0 for none.
int PartyKind(std::string_view type, bool asNumber) {
    if (!asNumber) {
        for (int k = 1; k <= 5; ++k)
            if (type.size() == 1 && type[0] == '0' + k) return k;
        return 0;
    }
    // Compared as text first: "10" and "1a" lie between "1" and "5".
    if (type < std::string_view("1") || type > std::string_view("5")) return 0;
    const std::int32_t n = StrToInt(type);
    return n >= 1 && n <= 5 ? n : 0;
}

std::string PartyValue(const PartyId &p, const SectionLine &line, int kind) {
    const TextView first = line[p.first], second = line[p.second];
    if (kind == 4) return first + second;
    if (kind != 2) return std::string(first);
    std::string rnko(first);
    if (p.rnkoDropsTrailingDash && rnko.ends_with('-')) rnko.pop_back();
    if (p.rnkoInTwoParts && !second.empty()) rnko.append("-").append(second);
    return rnko;
}

void ReadParty(const PartyId &p, const ChildOfRecord &attrs, TextRow &row) {
    const int kind = PartyKind(At(row, p.type), p.numberToText);
    if (kind == 0) return;
    std::string value = attrs.Read(std::string(p.names[static_cast<std::size_t>(kind - 1)]) + "=");
    if (kind == 4) {
        CharacterSplit parts = SplitCharacters(value, 8, 3);
        At(row, p.first) = std::move(parts.head);
        At(row, p.second) = std::move(parts.tail);
        return;
    }
    const std::size_t dash = value.find('-');
    if (kind == 2 && p.rnkoInTwoParts && dash != std::string::npos) {
        At(row, p.first) = Trim(std::string_view(value).substr(0, dash));
        At(row, p.second) = Trim(std::string_view(value).substr(dash + 1));
        return;
    }
    At(row, p.first) = std::move(value);
}

}  // namespace

LineKind KindOf(const SectionLine &line, const LineKinds &kinds) {
    if (kinds.marksAt == 0) return line[kinds.continuedAt] == "K" ? LineKind::Continuation : LineKind::Head;
    const TextView a = line[kinds.marksAt], b = line[kinds.marksAt + 1], c = line[kinds.marksAt + 2];
    if (a == "1" && b == "1" && c.empty()) return LineKind::Head;
    if (a == "1" && b == "0" && c == "1") return LineKind::Continuation;
    return LineKind::Other;
}

std::vector<SectionLine> ReadRecordLines(Context &ctx, const FormDescriptor &form, std::string_view section,
                                         int keyValue) {
    std::vector<SectionLine> lines = ReadSection(ctx, form, section);
    FillDown(lines, keyValue);
    return lines;
}

std::vector<Record> RecordsByKey(std::span<const SectionLine> lines, int keyValue, const LineKinds &kinds) {
    std::vector<Record> records;
    for (const KeyGroup &g : GroupByKey(KeysOf(lines, keyValue), true)) {
        Record &r = records.emplace_back();
        r.key = g.key;
        for (std::size_t i : g.members) {
            const LineKind kind = KindOf(lines[i], kinds);
            if (kind == LineKind::Head && !r.head)
                r.head = &lines[i];
            else if (kind != LineKind::Other)
                r.continuations.push_back(&lines[i]);
        }
    }
    return records;
}

std::vector<Record> RecordsInLineOrder(std::span<const SectionLine> lines, int keyValue, const LineKinds &kinds) {
    std::vector<Record> records;
    for (const SectionLine &l : lines) {
        const LineKind kind = KindOf(l, kinds);
        if (kind == LineKind::Head) {
            records.push_back({std::string(l[keyValue]), &l, {}});
        } else if (kind == LineKind::Continuation) {
            if (records.empty()) records.emplace_back();
            records.back().continuations.push_back(&l);
        }
    }
    return records;
}

SectionLine KeyLine(int keyValue, std::string_view key) {
    SectionLine line;
    line.Set(keyValue, std::string(key));
    return line;
}

std::string RecordText(const RecordElement &element, const SectionLine &line) {
    ElementLine out(element.opening);
    auto party = [&] {
        const int kind = PartyKind(line[element.party->type], element.party->numberToXml);
        if (kind > 0)
            out.Optional(element.party->names[static_cast<std::size_t>(kind - 1)],
                         PartyValue(*element.party, line, kind));
    };
    for (std::size_t i = 0; i < element.columns.size(); ++i) {
        if (element.party && static_cast<int>(i) == element.partyAt) party();
        const Column &c = element.columns[i];
        const TextView value = line[c.value];
        out.Optional(c.name, c.map && c.map->toXml ? c.map->toXml(value) : std::string(value));
    }
    if (element.party && element.partyAt >= static_cast<int>(element.columns.size())) party();
    std::string text = out.Close({});
    if (element.closing.trimmed) text = TrimRight(text);
    text += element.closing.text;
    return text;
}

void AddRecordElement(Context &ctx, const RecordElement &element, const SectionLine &line) {
    ctx.OutputLines.Add(RecordText(element, line));
}

KeyIndex::KeyIndex(const NodeTable &nodes, std::string_view key, std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths) {
        auto &byKey = byPath_.emplace_back();
        for (const ElementAt &e : nodes.ElementsWithPath(path))
            byKey[e.record ? ReadXmlAttribute(e.comm, key) : EnclosingValue(nodes, e.parent, key)].push_back(e.comm);
    }
}

std::span<const TextView> KeyIndex::Of(std::size_t path, std::string_view key) const {
    const auto &byKey = byPath_[path];
    const auto it = byKey.find(std::string(key));
    return it == byKey.end() ? std::span<const TextView>() : std::span<const TextView>(it->second);
}

std::vector<std::string> KeysInTextOrder(const NodeTable &nodes, std::string_view prefix, std::string_view key) {
    std::vector<std::string> keys;
    for (int i : nodes.RecordsWithPathPrefix(prefix)) keys.push_back(ReadXmlAttribute(nodes[i].comm, key));
    std::vector<std::string> distinct;
    for (KeyGroup &g : GroupByKey(keys, true)) distinct.push_back(std::move(g.key));
    return distinct;
}

TextView ChildOfRecord::Read(std::string_view name) const {
    const TextView value = ReadXmlAttribute(child, name);
    return value.empty() ? ReadXmlAttribute(record, name) : value;
}

void ReadRecordElement(const RecordElement &element, const ChildOfRecord &attrs, TextRow &row) {
    std::string name;
    for (const Column &c : element.columns) {
        name.assign(c.name).push_back('=');
        const TextView value = attrs.Read(name);
        At(row, c.value) = c.map && c.map->toText ? c.map->toText(value) : std::string(value);
    }
    if (element.party) ReadParty(*element.party, attrs, row);
}

void ReadRecordReport(Context &ctx, const FormDescriptor &form, std::string_view under, std::string_view key,
                      std::string_view section, SectionReader read) {
    InheritAttributeUnder(ctx.XmlNodes, under, key);
    ReadSectionedReport(ctx, form, section, read);
}

void PutLineMarks(TextRow &row, int marksAt, LineKind kind) {
    const bool head = kind == LineKind::Head;
    At(row, marksAt) = "1";
    At(row, marksAt + 1) = head ? "1" : "0";
    At(row, marksAt + 2) = head ? "" : "1";
}

}  // namespace quarnxml
