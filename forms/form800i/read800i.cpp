// Form 800I, XML to text: the sections of every sub-form into WorkList5, in
// the order the text report holds them.
#include <vector>

#include "core/dates.h"
#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "forms/form800i/reader_frame.h"
#include "forms/form800i/row_codes.h"
#include "forms/form800i/steps.h"
#include "forms/shared/node_walk.h"

namespace quarnxml::form800i {
namespace {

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

// A participant table and its column table, sections of one sub-form.
struct TablePair {
    std::string_view columns;
    std::string_view participants;
    std::string_view section;
    std::span<const std::string_view> codes;
};
// Sub-form 802 is not split into sections, hence the empty section number; 803 has one pair per
// section.
constexpr TablePair kTables802[] = {{"F802KK", "F802KK_1", "", kRows802}};
constexpr TablePair kTables803[] = {
    {"F803KK", "F803KK_1", "1", kRows803Section1},
    {"F803KK_R2", "F803KK_R2_1", "2", kRows803Section2},
};

constexpr std::string_view kParticipantTail[] = {"1", "1", ""};

// What the steps share: the node table they read and the list they fill, both references into the
// Context. The participant list is built once, in the constructor, before a step has completed,
// prefixed or taken a record.
struct Reader {
    Context &ctx;
    NodeTable &nodes;
    const ParticipantList participants;
    LineList &out;

    explicit Reader(Context &c) : ctx(c), nodes(c.XmlNodes), participants(c.XmlNodes), out(c.WorkList5) {}

    void Begin(std::string_view name) { out.Add(BeginForm(name)); }
    void End(std::string_view name, std::string_view number) { out.Add(EndForm(name, number)); }
    void Row(std::vector<std::string> values) { out.Add(ValueLine(values)); }

    // The table is completed once, ahead of the loop, since both sections of 803 are taken from
    // the same records. Each TakeSection result then serves two text sections in turn, so 803
    // comes out as F803KK, F803KK_1, F803KK_R2, F803KK_R2_1.
    void Tables(const TableWalk &walk, std::span<const TablePair> tables) {
        CompleteTable(nodes, walk, participants);
        for (const TablePair &t : tables) {
            const TableSection section = TakeSection(nodes, walk, t.section);
            std::vector<RowName> rows;
            for (std::string_view code : t.codes) rows.push_back({code, code});
            AddColumnTable(out, {.name = t.columns}, rows, section, walk.codeName);
            ParticipantTable(t.participants, section, t.codes);
        }
    }

    // One line per group and participant with a value: group code, number,
    // the values of the rows.
    void ParticipantTable(std::string_view name, const TableSection &section, std::span<const std::string_view> codes) {
        Begin(name);
        const EntryGroups groups(section);
        const RowIndex rows(codes);
        // Groups outside, participants inside: the lines of the first group precede those of the
        // second, and a participant with values in two groups gets two lines.
        for (std::size_t g = 0; g < std::size(kGroups); ++g) {
            for (const std::string &p : groups.Participants()) {
                bool found = false;
                std::vector<std::string> values = RowValues(groups.Of(g, p), rows, found);
                if (!found) continue;
                // Values a and b of participant 7 become group code, 7, a, b, 1, 1 and an empty
                // value.
                values.insert(values.begin(), {std::string(kGroups[g].code), p});
                values.insert(values.end(), std::begin(kParticipantTail), std::end(kParticipantTail));
                Row(std::move(values));
            }
        }
        End(name, "3241");
    }

    std::string ReportDate() const {
        // The last matching record gives the date; without one an empty string is converted.
        std::string date;
        for (int i : nodes.RecordsWithPath("Ф800I")) date = ReadXmlAttribute(nodes[i].comm, "ОтчДата=");
        return IsoDateToDotted(date);
    }

    void Participants801() {
        Begin("FS801");
        // Read once, as every participant's line repeats the report date as its value 4.
        const std::string date = ReportDate();
        for (int i : nodes.RecordsWithPathPrefix(DataPath("НаимУчастниковУчастник"))) {
            const std::string &a = nodes[i].comm;
            Row({ReadXmlAttribute(a, "НомерОрганизации="), ReadXmlAttribute(a, "ПолноеНаим="),
                 ReadXmlAttribute(a, "ПрежнееНаим="), date,
                 std::string(CodeOfCategory(ReadXmlAttribute(a, "КатегорияГруппы=")))});
            TakeRecord(nodes, i);
        }
        End("FS801", "3241");
    }

    void Notes801() {
        Begin("F801PK");
        for (int i : nodes.RecordsWithPathPrefix(DataPath("ИнфНевклУчастДанные"))) {
            const std::string &a = nodes[i].comm;
            Row({"U", ReadXmlAttribute(a, "НомерОрганизации="), ReadXmlAttribute(a, "Пояснение="), "1", "1", ""});
            TakeRecord(nodes, i);
        }
        End("F801PK", "4512");
    }

    // The members of each group, groups in the text order of their
    // categories; a Группа or member without a category takes the one of
    // the record before.
    void Groups802() {
        Begin("F802RK");
        std::vector<int> members;
        std::vector<std::string> categories;
        const std::string memberPath = DataPath("ГруппыГруппаУчастники");
        // This prefix also matches the longer member path, so the loop meets the Группа records as
        // well as their members, which the handing down of categories relies on.
        for (int i : nodes.RecordsWithPathPrefix(DataPath("ГруппыГруппа"))) {
            // The category found is written into the record itself, so it passes along a run:
            // after a Группа with КО, a first member without one takes КО from it and a second
            // takes it from the first.
            if (ReadXmlAttribute(nodes[i].comm, "КатегорияГруппы=").empty())
                PrefixAttribute(nodes, i, "КатегорияГруппы", ReadXmlAttribute(nodes[i - 1].comm, "КатегорияГруппы="));
            // A Группа record only hands its category on; it gives no line.
            if (!StartsWith(nodes[i].tagb, memberPath)) continue;
            // Kept in step with categories: a position in group.members is an index into both.
            members.push_back(i);
            categories.push_back(ReadXmlAttribute(nodes[i].comm, "КатегорияГруппы="));
        }
        for (const KeyGroup &group : GroupByKey(categories, true)) {
            bool first = true;
            for (std::size_t m : group.members) {
                const int i = members[m];
                // Of three members the first line ends in 100, 1, 1 and an empty value, the other
                // two in 200, 1, 0, 1.
                Row({std::string(CodeOfCategory(group.key)), ReadXmlAttribute(nodes[i].comm, "НомерОрганизации="), "",
                     first ? "100" : "200", "1", first ? "1" : "0", first ? "" : "1"});
                TakeRecord(nodes, i);
                first = false;
            }
        }
        End("F802RK", "4512");
    }
};

}  // namespace

void ReadSections8002(Context &ctx, const FormDescriptor &) {
    // Reader appends to WorkList5 through a reference, so lines left from earlier work are cleared
    // first. The order of the calls below is the order of the sections, and sub-form 805 is spread
    // over four of them.
    ctx.WorkList5.Clear();
    Reader r(ctx);
    r.Tables(k802, kTables802);
    r.Tables(k803, kTables803);
    ReadTables805(r.out, r.nodes, r.participants);
    r.Participants801();
    ReadNorms805(r.out, r.nodes);
    ReadCountries805(r.out, r.nodes);
    r.Notes801();
    r.Groups802();
    ReadSurcharge805(r.out, r.nodes);
}

}  // namespace quarnxml::form800i
