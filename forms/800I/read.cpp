// Form 800I, XML to text: the sections of sub-forms 801, 802 and 803.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/assembler.h"
#include "core/dates.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "forms/800I/reader_frame.h"
#include "forms/800I/row_codes.h"
#include "forms/800I/steps.h"
#include "forms/shared/element_keys.h"
#include "forms/shared/node_walk.h"

namespace quarnxml::form800i {
namespace {

// Without .sections TakeTable ignores НомерРаздела and puts what it finds into the first table
// asked for.
constexpr TableWalk k802{.prefix = "Ф802",
                         .valueRow = "Ф802ДанныеУчастник",
                         .totalsRow = "Ф802_ГрДанныеСтрокаДанные",
                         .dataRow = "Ф802Данные",
                         .codeName = "НомерСтроки"};
constexpr TableWalk k803{.prefix = "Ф803",
                         .valueRow = "Ф803РазделДанныеСтрокаДанныеУчастник",
                         .totalsRow = "Ф803_ГрРазделДанныеДанныеСтрокаДанные",
                         .dataRow = "Ф803РазделДанныеСтрокаДанные",
                         .codeName = "НомерСтроки",
                         .sections = true};

// A column table and its participant table, sections of one sub-form.
struct TablePair {
    std::string_view columns;
    std::string_view participants;
    // Compared as text with НомерРаздела; it plays no part for a walk without sections.
    std::string_view section;
    std::span<const std::string_view> codes;
};
constexpr TablePair kTables802[] = {{"F802KK", "F802KK_1", "", kRows802}};
constexpr TablePair kTables803[] = {
    {"F803KK", "F803KK_1", "1", kRows803Section1},
    {"F803KK_R2", "F803KK_R2_1", "2", kRows803Section2},
};

constexpr std::string_view kParticipantTail[] = {"1", "1", ""};

// One line per group and participant with a value: group code, number, the
// values of the rows.
void AddParticipantTable(SectionReader &r, std::string_view name, const TableSection &section,
                         std::span<const std::string_view> codes) {
    // The begin and end lines are written even when no participant has a value.
    r.Begin(name);
    const EntryGroups groups(section);
    const RowIndex rows(codes);
    // Groups are the outer loop, so the lines of "KO" come first and those of "IU" last. A
    // participant whose entries bear two categories gives a line under both.
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        for (const std::string &p : groups.Participants()) {
            bool found = false;
            std::vector<std::string> values = RowValues(groups.Of(g, p), rows, found);
            // A participant is met here once per group; this drops the groups in which it has no
            // entry for a known row.
            if (!found) continue;
            // RowValues gives one text per row code, blank where nothing was reported. Group code
            // and number go in front and the tail behind, so a table of 20 codes would give lines
            // of 2 + 20 + 3 = 25 values.
            values.insert(values.begin(), {std::string(kGroups[g].code), p});
            values.insert(values.end(), std::begin(kParticipantTail), std::end(kParticipantTail));
            r.Row(values);
        }
    }
    r.End(name);
}

// Fetches the sections of all the given tables in a single TakeTable pass, then writes a column
// table and a participant table from each. The pass returns the sections in the order of
// `numbers`, which is why sections[k] belongs to tables[k].
void ReadTables(SectionReader &r, const TableWalk &walk, std::span<const TablePair> tables) {
    std::vector<std::string_view> numbers;
    for (const TablePair &t : tables) numbers.push_back(t.section);
    std::vector<TableSection> sections = TakeTable(r.nodes, walk, r.participants, numbers);
    for (std::size_t k = 0; k < tables.size(); ++k) {
        const TablePair &t = tables[k];
        TableSection &section = sections[k];
        std::vector<RowName> rows;
        // Rows of 802 and 803 have the same code in the text report and in the XML.
        for (std::string_view code : t.codes) rows.push_back({code, code});
        AddColumnTable(r, {.name = t.columns}, rows, section, walk.codeName);
        AddParticipantTable(r, t.participants, section, t.codes);
        // Nothing points into the entries any more: the EntryGroups that did ended with
        // AddParticipantTable.
        section = {};  // its memory, for the sections after it
    }
}

std::string ReportDate(const NodeTable &nodes) {
    return IsoDateToDotted(ReadXmlAttribute(nodes.RootElement().comm, "ОтчДата="));
}

}  // namespace

void ReadTables802(SectionReader &r) { ReadTables(r, k802, kTables802); }
void ReadTables803(SectionReader &r) { ReadTables(r, k803, kTables803); }

// Writes a line per listed participant with the report date repeated in each. A category that is
// not in kGroups comes out as group code "0". Taking the records here does not harm the
// participant list, which holds its own strings.
void ReadParticipants801(SectionReader &r) {
    r.Begin("FS801");
    const std::string date = ReportDate(r.nodes);
    for (const ElementAt &e : r.nodes.ElementsWithPathPrefix(DataPath("НаимУчастниковУчастник"))) {
        const std::string_view a = e.comm;
        r.Row({ReadXmlAttribute(a, "НомерОрганизации="), ReadXmlAttribute(a, "ПолноеНаим="),
               ReadXmlAttribute(a, "ПрежнееНаим="), date, CodeOfCategory(ReadXmlAttribute(a, "КатегорияГруппы="))});
        // An element can come without a record of its own (record 0); then there is nothing to
        // take.
        if (e.record) TakeRecord(r.nodes, e.record);
    }
    r.End("FS801");
}

void ReadNotes801(SectionReader &r) {
    r.Begin("F801PK");
    for (const ElementAt &e : r.nodes.ElementsWithPathPrefix(DataPath("ИнфНевклУчастДанные"))) {
        const std::string_view a = e.comm;
        r.Row({"U", ReadXmlAttribute(a, "НомерОрганизации="), ReadXmlAttribute(a, "Пояснение="), "1", "1", ""});
        if (e.record) TakeRecord(r.nodes, e.record);
    }
    r.End("F801PK");
}

// The members of each group, groups in the text order of their categories;
// a member without a category takes its Группа's, and a Группа without one
// is refused (one with an empty category keeps it: its members are not
// written).
void ReadGroups802(SectionReader &r) {
    r.Begin("F802RK");
    NodeTable &nodes = r.nodes;
    std::vector<ElementAt> members;
    std::vector<std::string> categories;
    const std::string groupPath = DataPath("ГруппыГруппа"), memberPath = DataPath("ГруппыГруппаУчастники");
    // Members find their Группа by matching their `parent` with its `num`, so the walk has to meet
    // a Группа before its members.
    std::unordered_map<std::int32_t, std::string> categoryOf;  // a Группа's start tag: its category
    for (const ElementAt &e : nodes.ElementsWithPathPrefix(groupPath)) {
        // The walk goes by prefix and so returns the Группа elements together with everything
        // inside them; the exact path tells the two apart.
        if (e.tagb == groupPath) {
            categoryOf.emplace(e.num, RequiredKey(e, "Группа", "КатегорияГруппы"));
            continue;
        }
        if (!StartsWith(e.tagb, memberPath)) continue;
        std::string category = ReadXmlAttribute(e.comm, "КатегорияГруппы=");
        // A category on the member itself wins over that of its Группа.
        if (category.empty())
            if (const auto g = categoryOf.find(e.parent); g != categoryOf.end()) category = g->second;
        members.push_back(e);
        categories.push_back(std::move(category));
    }
    // `members` and `categories` grow in step, so the indices GroupByKey returns for the
    // categories are valid for the members too.
    for (const KeyGroup &group : GroupByKey(categories, true)) {
        bool first = true;
        for (std::size_t m : group.members) {
            const ElementAt &e = members[m];
            // The first member of a group ends in "100", "1", "1", "" and those after it in "200",
            // "1", "0", "1"; three members thus carry 100, 200, 200, and the next group starts
            // again at 100.
            r.Row({CodeOfCategory(group.key), ReadXmlAttribute(e.comm, "НомерОрганизации="), "",
                   first ? "100" : "200", "1", first ? "1" : "0", first ? "" : "1"});
            if (e.record) TakeRecord(nodes, e.record);
            first = false;
        }
    }
    r.End("F802RK");
}

// The note of Данные800I cut at blanks into pieces of a little over 200
// characters, one line each.
void ReadExplanatoryNote(SectionReader &r) {
    std::string note;
    // If several records have this path, the last one's note is kept; with none the note stays
    // empty.
    for (int i : r.nodes.RecordsWithPath(kDataPath)) note = ReadXmlAttribute(r.nodes[i].comm, "ПояснитПрим=");
    static constexpr std::string_view kCode[] = {"PP"};
    static constexpr std::string_view kFirst[] = {"1", "1", ""};
    static constexpr std::string_view kFurther[] = {"1", "0", "1"};
    r.Begin("PPKO");
    // The first piece ends in the values of kFirst and the others in those of kFurther; all begin
    // with "PP".
    AddChunks(r.out, note,
              {.limit = 200, .tabsAsBlanks = false, .blankRestIsALine = false, .before = kCode, .after = kFurther,
               .afterFirst = kFirst});
    r.End("PPKO");
}

}  // namespace quarnxml::form800i
