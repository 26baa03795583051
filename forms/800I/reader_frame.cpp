#include "forms/800I/reader_frame.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "forms/shared/node_walk.h"

namespace quarnxml::form800i {
namespace {

constexpr int kCategoryCapacity = 1000;
constexpr int kNameCapacity = 10000;

int ParticipantIndex(std::string_view number, int capacity, const char *table) {
    const std::int32_t n = StrToInt(number);
    if (n < 0 || n >= capacity)
        throw ECapacityError(std::string(table) + ": participant numbers run from 0 to " + IntToStr(capacity - 1) +
                             ", not " + std::string(number));
    return n;
}

std::string Folded(std::string_view number) { return UpperText(Trim(number)); }

// The number the end line of each section carries.
struct SectionEnd {
    std::string_view name;
    std::string_view number;
};
constexpr SectionEnd kSectionEnds[] = {
    {"F802KK", "3241"},   {"F802KK_1", "3241"}, {"F803KK", "3241"},    {"F803KK_1", "3241"},
    {"F803KK_R2", "3241"}, {"F803KK_R2_1", "3241"}, {"F805R1_1", "3241"}, {"F805R2_1", "3241"},
    {"F805R3_1", "3241"}, {"FS801", "3241"},    {"F805R4", "4512"},    {"F805R6_S", "4512"},
    {"F801PK", "4512"},   {"F802RK", "4512"},   {"F805R6", "4512"},    {"F805R6_CM", "4512"},
    {"F805R6_RN", "4512"}, {"PPKO", "4512"},
};

std::string_view EndNumber(std::string_view name) {
    for (const SectionEnd &e : kSectionEnds)
        if (e.name == name) return e.number;
    return "0";
}

}  // namespace

void SectionReader::Begin(std::string_view name) { out.Add(BeginForm(name)); }
void SectionReader::End(std::string_view name) { out.Add(EndForm(name, EndNumber(name))); }
void SectionReader::End(std::string_view name, std::string_view number) { out.Add(EndForm(name, number)); }
void SectionReader::Row(std::span<const std::string> values) { out.Add(ValueLine(values)); }
void SectionReader::Row(std::initializer_list<std::string_view> values) { out.Add(ValueLine(values)); }

std::string DataPath(std::string_view tail) { return std::string(kDataPath) + std::string(tail); }

ParticipantList::ParticipantList(const NodeTable &nodes) {
    for (int i : nodes.RecordsWithPathPrefix(DataPath("НаимУчастниковУчастник"))) {
        const std::string_view attrs = nodes[i].comm;
        const std::string number = ReadXmlAttribute(attrs, "НомерОрганизации=");
        if (IsFloatText(number)) {
            StrToIntChecked(number);
            const int n = ParticipantIndex(number, kCategoryCapacity, "ParticipantCategories");
            categories_[static_cast<std::size_t>(n)] = ReadXmlAttribute(attrs, "КатегорияГруппы=");
            if (names_.size() <= static_cast<std::size_t>(n)) names_.resize(static_cast<std::size_t>(n) + 1);
            names_[static_cast<std::size_t>(n)] = {ReadXmlAttribute(attrs, "ПолноеНаим="),
                                                   ReadXmlAttribute(attrs, "ПрежнееНаим=")};
        }
        listed_.insert(Folded(number));
    }
}

bool ParticipantList::Lists(std::string_view number) const { return listed_.contains(Folded(number)); }

const std::string &ParticipantList::CategoryOf(std::string_view number) const {
    return categories_[static_cast<std::size_t>(ParticipantIndex(number, kCategoryCapacity, "ParticipantCategories"))];
}

const std::pair<std::string, std::string> &ParticipantList::NamesOf(std::string_view number) const {
    static const std::pair<std::string, std::string> kNone;
    const auto n = static_cast<std::size_t>(ParticipantIndex(number, kNameCapacity, "ParticipantNames"));
    return n < names_.size() ? names_[n] : kNone;
}

void CompleteTable(NodeTable &nodes, const TableWalk &walk, const ParticipantList &participants) {
    const std::string values = DataPath(walk.valueRow), totals = DataPath(walk.totalsRow);
    for (int i : nodes.RecordsWithPathPrefix(DataPath(walk.prefix))) {
        if (walk.sections)
            InheritAttributes(nodes, i, {walk.codeName, "НомерРаздела"});
        else
            InheritAttribute(nodes, i, walk.codeName);
        const std::string_view path = nodes[i].tagb;
        if (StartsWith(path, totals)) {
            InheritAttribute(nodes, i, "КатегорияГруппы");
            nodes.Mutable(i).comm += " НомерОрганизации=\"999\"";
        } else if (StartsWith(path, values)) {
            const std::string number = ReadXmlAttribute(nodes[i].comm, "НомерОрганизации=");
            if (participants.Lists(number)) PrefixAttribute(nodes, i, "КатегорияГруппы", participants.CategoryOf(number));
        }
    }
}

TableSection TakeSection(NodeTable &nodes, const TableWalk &walk, std::string_view section) {
    const std::string values = DataPath(walk.valueRow), totals = DataPath(walk.totalsRow);
    const std::string dataRow = DataPath(walk.dataRow);
    const std::string codeName = std::string(walk.codeName) + "=";
    TableSection taken;
    const std::vector<int> records = RecordsMatching(nodes, {{values}, {totals}, {dataRow, true}});
    taken.entries.reserve(records.size());
    for (int i : records) {
        const std::string_view attrs = nodes[i].comm;
        XmlAttributeReader a(attrs);
        if (walk.sections && a.Value("НомерРаздела=") != section) continue;
        if (nodes[i].tagb == dataRow) {
            taken.dataRows.emplace_back(attrs);
            continue;
        }
        taken.entries.push_back({std::string(a.Value(codeName)), std::string(a.Value("КатегорияГруппы=")),
                                 std::string(a.Value("НомерОрганизации=")), std::string(a.Value("Значение="))});
        TakeRecord(nodes, i);
    }
    return taken;
}

void AddColumnTable(SectionReader &r, const ColumnTableText &text, std::span<const RowName> rows,
                    const TableSection &section, std::string_view codeName) {
    r.Begin(text.name);
    if (!section.dataRows.empty()) {
        auto line = [&](std::vector<std::string> values, std::span<const std::string_view> tail) {
            values.insert(values.end(), tail.begin(), tail.end());
            r.Row(values);
        };
        line({"NUM", "", "", "", "", "", "", "", "", ""}, text.numberTail);
        const std::string name = std::string(codeName) + "=";
        std::unordered_map<std::string, const std::string *> firstRow;
        for (const std::string &attrs : section.dataRows) firstRow.try_emplace(ReadXmlAttribute(attrs, name), &attrs);
        std::unordered_map<std::string_view, std::string_view> head;  // the last value per row code
        for (const Entry &e : section.entries)
            if (e.number == kHeadNumber) head[e.code] = e.value;
        for (const RowName &row : rows) {
            const auto found = firstRow.find(std::string(row.xml));
            if (found == firstRow.end()) {
                line({std::string(row.quarn), "", "", "", "", "", "", "", "", ""}, text.rowTail);
                continue;
            }
            const auto h = head.find(row.xml);
            const std::string &attrs = *found->second;
            line({std::string(row.quarn), h == head.end() ? std::string() : std::string(h->second), "", "", "", "", "",
                  "", ReadXmlAttribute(attrs, "КонсКорр="), ReadXmlAttribute(attrs, "Итого=")},
                 text.rowTail);
        }
    }
    r.End(text.name);
}

EntryGroups::EntryGroups(const TableSection &section) {
    std::vector<std::string> numbers;
    numbers.reserve(section.entries.size());
    for (const Entry &e : section.entries) numbers.push_back(e.number);
    for (const KeyGroup &g : GroupByKey(numbers))
        if (g.key != kHeadNumber) participants_.push_back(g.key);
    for (const Entry &e : section.entries) {
        for (std::size_t g = 0; g < std::size(kGroups); ++g)
            if (e.category == kGroups[g].category) byNumber_[e.number][g].push_back(&e);
    }
}

std::span<const Entry *const> EntryGroups::Of(std::size_t g, const std::string &participant) const {
    const auto it = byNumber_.find(participant);
    if (it == byNumber_.end()) return {};
    return it->second[g];
}

RowIndex::RowIndex(std::span<const std::string_view> codes) : count_(static_cast<int>(codes.size())) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (!codes[i].empty()) places_.try_emplace(codes[i], static_cast<int>(i) + 1);
}

int RowIndex::Of(std::string_view code) const {
    const auto it = places_.find(code);
    return it == places_.end() ? 0 : it->second;
}

std::vector<std::string> RowValues(std::span<const Entry *const> entries, const RowIndex &rows, bool &found) {
    std::vector<std::string> values(static_cast<std::size_t>(rows.Count()));
    found = false;
    for (const Entry *e : entries) {
        const int r = rows.Of(e->code);
        if (r == 0) continue;
        values[static_cast<std::size_t>(r - 1)] = e->value;
        found = true;
    }
    return values;
}

}  // namespace quarnxml::form800i
