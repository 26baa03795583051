/*
 * Supplies what the section steps share: framed output lines, the list of participants, and the
 * pass that turns XML records into table entries. TakeTable completes each record with values from
 * its enclosing elements and sorts it into the section asked for. AddColumnTable then writes the
 * head organisation's values, while EntryGroups and RowValues arrange the same entries by
 * participant, group and row. The participant list must be complete before TakeTable runs, because
 * value rows get their category from it. EntryGroups keeps pointers into its TableSection, which
 * must stay alive and unchanged as long as it is used.
 */
#include "forms/800I/reader_frame.h"

#include <algorithm>
#include <optional>

#include "core/errors.h"
#include "core/numbers.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_value.h"
#include "forms/shared/node_walk.h"

namespace quarnxml::form800i {
namespace {

// Bounds the numbers that can be stored with a category and names.
constexpr int kCategoryCapacity = 1000;
// Bounds lookups of names only. Storing is held to the smaller limit, so numbers from 1000 to 9999
// can be asked for but have no names.
constexpr int kNameCapacity = 10000;

// Turns a participant number into an index, or throws ECapacityError with the name of the table.
// With a capacity of 1000, "999" passes while "1000" and "-1" are refused.
int ParticipantIndex(std::string_view number, int capacity, const char *table) {
    const std::int32_t n = StrToInt(number);
    if (n < 0 || n >= capacity)
        throw ECapacityError(std::string(table) + ": participant numbers run from 0 to " + IntToStr(capacity - 1) +
                             ", not " + std::string(number));
    return n;
}

// The form in which numbers are listed and looked up, so that outer blanks and letter case make no
// difference.
std::string Folded(std::string_view number) { return UpperText(Trim(number)); }

// The number the end line of each section carries.
struct SectionEnd {
    std::string_view name;
    std::string_view number;
};
// The letter sections of sub-form 805 are absent because their end number depends on the group and
// is passed to End directly.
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

// Stores category and names by number for numeric participants, and notes every number, numeric or
// not, as listed. A number given twice keeps its last category and names.
ParticipantList::ParticipantList(const NodeTable &nodes) {
    for (int i : nodes.RecordsWithPathPrefix(DataPath("НаимУчастниковУчастник"))) {
        const std::string_view attrs = nodes[i].comm;
        const std::string number = ReadXmlAttribute(attrs, "НомерОрганизации=");
        if (IsFloatText(number)) {
            // Called for its check alone; the index comes from ParticipantIndex.
            StrToIntChecked(number);
            const int n = ParticipantIndex(number, kCategoryCapacity, "ParticipantCategories");
            categories_[static_cast<std::size_t>(n)] = ReadXmlAttribute(attrs, "КатегорияГруппы=");
            // Grows to the highest number met: a first participant 7 makes eight places, of which
            // 0 to 6 hold empty names.
            if (names_.size() <= static_cast<std::size_t>(n)) names_.resize(static_cast<std::size_t>(n) + 1);
            names_[static_cast<std::size_t>(n)] = {ReadXmlAttribute(attrs, "ПолноеНаим="),
                                                   ReadXmlAttribute(attrs, "ПрежнееНаим=")};
        }
        listed_.insert(Folded(number));
    }
}

bool ParticipantList::Lists(std::string_view number) const { return listed_.contains(Folded(number)); }

// Empty for a number in range that was stored without a category. The reference points into the
// list, and TakeTable keeps views of it while it works on a record.
const std::string &ParticipantList::CategoryOf(std::string_view number) const {
    return categories_[static_cast<std::size_t>(ParticipantIndex(number, kCategoryCapacity, "ParticipantCategories"))];
}

// A number past the stored ones gives a shared pair of empty names; one outside 0 to 9999 throws.
const std::pair<std::string, std::string> &ParticipantList::NamesOf(std::string_view number) const {
    static const std::pair<std::string, std::string> kNone;
    const auto n = static_cast<std::size_t>(ParticipantIndex(number, kNameCapacity, "ParticipantNames"));
    return n < names_.size() ? names_[n] : kNone;
}

// Walks the records under the table's prefix once and returns one TableSection per requested
// section, in the same order. Totals and value rows become entries and are taken; data rows are
// collected but stay in the node table; other records are at most completed with inherited values.
// An entry of a section not asked for also stays, with its text completed.
std::vector<TableSection> TakeTable(NodeTable &nodes, const TableWalk &walk, const ParticipantList &participants,
                                    std::span<const std::string_view> sections) {
    const std::string values = DataPath(walk.valueRow), totals = DataPath(walk.totalsRow);
    const std::string dataRow = DataPath(walk.dataRow);
    const std::string codeName = std::string(walk.codeName) + "=";
    constexpr std::string_view kSection = "НомерРаздела", kCategory = "КатегорияГруппы";
    EnclosingValues around(nodes);
    std::vector<TableSection> taken(sections.size());
    std::string front;
    std::optional<XmlAttributeReader> rest;
    // An attribute put in front of a record's: its name, its value, and
    // where that value stands in the written text.
    struct Put {
        std::string_view name, value;
        std::size_t from = 0, to = 0;
    };
    const std::vector<int> records = nodes.RecordsWithPathPrefix(DataPath(walk.prefix));
    // Room for every record in each section, so that none is moved as it
    // grows; a large one's room it does not fill is never touched.
    for (TableSection &t : taken) t.entries.reserve(records.size());
    for (int i : records) {
        const tmas record = nodes[i];
        XmlAttributeReader own(record.comm);
        TextView value;
        // Each put before those put earlier; the record's attribute text is
        // written once, with all of them.
        std::array<Put, 3> puts;
        // At most row code, section number and category are put in front, so three places are
        // enough.
        std::size_t count = 0;
        auto writeFront = [&] {
            front.clear();
            // Runs backwards, so the latest put stands first: code and then section are written as
            // section, code.
            for (std::size_t k = count; k-- > 0;) {
                Put &p = puts[k];
                // The 2 skips the equals sign and the opening quote, and `to` stops before the
                // closing one. For a name of 10 bytes and a value of 3 at the start of the text,
                // `from` is 12 and `to` is 15. Taking `to` from the written length keeps it right
                // when escaping lengthens the value.
                p.from = front.size() + p.name.size() + 2;
                AppendXmlAttribute(front, p.name, p.value);
                p.to = front.size() - 1;
                front.append(1, ' ');
            }
        };
        auto putOf = [&](std::string_view withEquals) -> const Put * {
            const std::string_view bare = withEquals.substr(0, withEquals.size() - 1);
            for (std::size_t k = count; k-- > 0;)
                if (puts[k].name == bare) return &puts[k];
            return nullptr;
        };
        // Puts the attribute whenever the record lacks it, even if the enclosing elements have no
        // value for it either.
        auto inherit = [&](std::string_view name, std::string_view withEquals) {
            if (!own.Find(withEquals, value)) puts[count++] = {name, around.Of(record.parent, withEquals)};
        };
        // Found as in the text with the attributes put in front.
        auto carried = [&](std::string_view withEquals) {
            if (!putOf(withEquals)) return own.Find(withEquals, value);
            writeFront();
            return FindXmlAttribute(front, withEquals, value);
        };
        inherit(walk.codeName, codeName);
        if (walk.sections) inherit(kSection, "НомерРаздела=");
        std::string_view tail;
        const std::string_view path = record.tagb;
        // Totals are tested first, so a path that matches both prefixes counts as a total.
        const bool isTotal = StartsWith(path, totals), isValue = !isTotal && StartsWith(path, values);
        if (isTotal) {
            // Totals belong to a category and not to a participant: the category comes from the
            // enclosing element if need be, and the number is the fixed 999.
            if (!carried("КатегорияГруппы=")) puts[count++] = {kCategory, around.Of(record.parent, "КатегорияГруппы=")};
            tail = " НомерОрганизации=\"999\"";
        } else if (isValue) {
            const std::string_view number = carried("НомерОрганизации=") ? std::string_view(value) : std::string_view();
            // The listed category is put in front and is therefore read before one the record
            // carries itself. A participant that is not listed keeps its own.
            if (participants.Lists(number)) puts[count++] = {kCategory, participants.CategoryOf(number)};
        }
        const bool isDataRow = path == dataRow;
        // An enclosing element gets its inherited values written into its text, where the records
        // inside it can find them.
        if (!isDataRow && !isTotal && !isValue) {
            if (count) {
                writeFront();
                nodes.Mutable(i).comm = front.append(record.comm);
            }
            continue;
        }
        // A value that holds nothing and is taken is read where it stands,
        // its completed text not kept: no later walk reads a taken record,
        // and nothing inside it inherits from it. Its values put in front
        // read as written, which is as they are unless a quote is escaped.
        bool inPlace = isValue && !nodes.HoldsAny(i) &&
                       std::none_of(puts.begin(), puts.begin() + static_cast<std::ptrdiff_t>(count),
                                    [](const Put &p) { return p.value.find('"') != std::string_view::npos; });
        TextView completed = record.comm;
        std::size_t frontSize = 0;
        XmlAttributeReader *after = &own;
        auto read = [&](std::string_view withEquals) {
            // Values put in front win over the record's own. In place they are read from the put
            // itself, otherwise from the written text at the positions writeFront noted.
            if (const Put *p = putOf(withEquals))
                return TextView(TrimView(inPlace ? p->value : completed.substr(p->from, p->to - p->from)));
            return after->Find(withEquals, value) ? value : TextView();
        };
        // Gives the index of the record's section, or sections.size() if it was not asked for. A
        // walk without sections stops at 0.
        auto sectionOf = [&] {
            const TextView number = walk.sections ? read("НомерРаздела=") : TextView();
            std::size_t s = 0;
            while (s < sections.size() && walk.sections && number != sections[s]) ++s;
            return s;
        };
        std::size_t s = inPlace ? sectionOf() : sections.size();
        // Reached by totals, data rows and values not read in place, and also by a value read in
        // place whose section was not asked for: that one stays in the table, so its text has to
        // be completed after all.
        if (s == sections.size()) {
            inPlace = false;
            writeFront();
            // Noted before the record's own text is appended, because it marks where the part put
            // in front ends.
            frontSize = front.size();
            if (frontSize || !tail.empty()) {
                front.append(record.comm).append(tail);
                NodeField comm = nodes.Mutable(i).comm;
                comm = front;
                completed = comm.View();
            }
            // The sections take the record as its attribute text now reads:
            // what was put in front, then the rest.
            if (!tail.empty()) after = &rest.emplace(completed.substr(frontSize));
            if (isDataRow) {
                const TextView number = walk.sections ? read("НомерРаздела=") : TextView();
                // A data row goes to each matching section and is not taken, so it remains for the
                // walks that follow.
                for (std::size_t d = 0; d < sections.size(); ++d)
                    if (!walk.sections || number == sections[d]) taken[d].dataRows.push_back(completed);
                continue;
            }
            s = sectionOf();
            if (s == sections.size()) continue;
        }
        taken[s].entries.push_back({read(codeName), read("КатегорияГруппы="), read("НомерОрганизации="), read("Значение=")});
        // Comes after the entry has been read, as the values are read from this record.
        TakeRecord(nodes, i);
    }
    return taken;
}

// Writes a "NUM" line and then one line per row in the order of `rows`, whatever the order in the
// XML. A section without data rows gives just the begin and end lines.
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
        std::unordered_map<std::string_view, TextView> firstRow;
        // If a row code occurs twice, the first data row counts; for the head organisation's value
        // below it is the last entry.
        for (const TextView attrs : section.dataRows) firstRow.try_emplace(ReadXmlAttributeView(attrs, name), attrs);
        std::unordered_map<std::string_view, std::string_view> head;  // the last value per row code
        for (const Entry &e : section.entries)
            if (e.number == kHeadNumber) head[e.code] = e.value;
        for (const RowName &row : rows) {
            const auto found = firstRow.find(row.xml);
            // A row missing from the XML is still written, with nine empty values after its code.
            if (found == firstRow.end()) {
                line({std::string(row.quarn), "", "", "", "", "", "", "", "", ""}, text.rowTail);
                continue;
            }
            const auto h = head.find(row.xml);
            const TextView attrs = found->second;
            // Ten values: the code, the head organisation, six blanks in the places of the six
            // groups, the correction and the total. The group figures are written per participant
            // in other sections.
            line({std::string(row.quarn), h == head.end() ? std::string() : std::string(h->second), "", "", "", "", "",
                  "", ReadXmlAttribute(attrs, "КонсКорр="), ReadXmlAttribute(attrs, "Итого=")},
                 text.rowTail);
        }
    }
    r.End(text.name);
}

// Sorts the entries by number and group, keeping pointers to them. An entry whose category is not
// in kGroups falls into no group, though its number still counts as a participant.
EntryGroups::EntryGroups(const TableSection &section) {
    // Each number once, in the order first met, which groups as all of them.
    std::vector<std::string> numbers;
    for (const Entry &e : section.entries) {
        const auto [at, fresh] = byNumber_.try_emplace(e.number);
        if (fresh) numbers.emplace_back(e.number);
        for (std::size_t g = 0; g < std::size(kGroups); ++g)
            if (e.category == kGroups[g].category) at->second[g].push_back(&e);
    }
    for (const KeyGroup &g : GroupByKey(numbers))
        if (g.key != kHeadNumber) participants_.push_back(g.key);
}

// Gives an empty span for a number that has no entries. The span views this object's own storage
// and must not outlive it.
std::span<const Entry *const> EntryGroups::Of(std::size_t g, const std::string &participant) const {
    const auto it = byNumber_.find(participant);
    if (it == byNumber_.end()) return {};
    return it->second[g];
}

// Places start at 1 so that 0 can mean "not found". Empty codes are counted but not indexed: for
// "1", "", "2" the code "2" has place 3 and Count() is 3. A repeated code keeps its first place.
RowIndex::RowIndex(std::span<const std::string_view> codes) : count_(static_cast<int>(codes.size())) {
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (!codes[i].empty()) places_.try_emplace(codes[i], static_cast<int>(i) + 1);
}

int RowIndex::Of(std::string_view code) const {
    const auto it = places_.find(code);
    return it == places_.end() ? 0 : it->second;
}

// Returns one text per place of `rows`, so code place 3 fills values[2]. Entries with unknown
// codes are passed over and a later entry for the same row replaces an earlier one. `found` tells
// whether any code matched, even if its value is empty.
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
