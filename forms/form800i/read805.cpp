// Form 800I, XML to text: sub-form 805. Sections 1 to 3 each give a column
// table (F805R1_1: the head organisation, correction and total of each row)
// and one section per group with a block of lines per participant; sections
// 4 and 6 are small tables.
#include <vector>

#include "core/quarn_out.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "forms/form800i/reader_frame.h"
#include "forms/form800i/row_codes.h"
#include "forms/form800i/steps.h"

namespace quarnxml::form800i {
namespace {

constexpr TableWalk k805{.prefix = "Ф805",
                         .valueRow = "Ф805РазделДанныеСтрокаДанныеУчастник",
                         .totalsRow = "Ф805_ГрРазделДанныеДанныеСтрокаДанные",
                         .dataRow = "Ф805РазделДанныеСтрокаДанные",
                         .codeName = "КодСтроки",
                         .sections = true};

constexpr std::string_view kNumberTail2[] = {"1", "1", ""};
constexpr std::string_view kRowTail2[] = {"1", "0", "1"};

// One section as the text report holds it: its rows (letter-section
// positions with their codes in both formats) and the tails of its lines.
struct SectionText {
    std::string_view name;    // "F805R1"
    std::string_view number;  // НомерРаздела
    // In the order of the lines of a participant's block; dataRows may be shorter, as a row
    // without an XML code has no line in the column table.
    std::vector<RowName> positions;  // the letter sections' rows
    std::vector<RowName> dataRows;   // the column table's rows
    ColumnTableText columns;
    bool numberedRows;        // a row line's values 5 and 6: its line number (k + 3) and ""; else "0", "3"
};

// For sections 1 and 2, whose rows bear one code in both formats.
std::vector<RowName> SameCodes(std::span<const std::string_view> codes) {
    std::vector<RowName> rows;
    for (std::string_view c : codes) rows.push_back({c, c});
    return rows;
}

std::vector<SectionText> Sections() {
    std::vector<RowName> positions3, data3;
    for (const Row805s3 &r : kRows805Section3) {
        positions3.push_back({r.quarn, r.xml});
        // A row without an XML code stays in positions and so still gets its line in each
        // participant's block, but the column table leaves it out.
        if (!r.xml.empty()) data3.push_back({r.quarn, r.xml});
    }
    std::vector<SectionText> s;
    s.push_back({"F805R1", "1", SameCodes(kRows805Section1), SameCodes(kRows805Section1), {}, true});
    s.push_back({"F805R2", "2", SameCodes(kRows805Section2), SameCodes(kRows805Section2),
                 {.numberTail = kNumberTail2, .rowTail = kRowTail2}, false});
    s.push_back({"F805R3", "3", positions3, data3, {}, true});
    return s;
}

// The section's records are taken once and used twice: for the column table, then regrouped into
// one text section per group.
void ReadSection(LineList &out, NodeTable &nodes, const ParticipantList &participants, const SectionText &s) {
    const TableSection section = TakeSection(nodes, k805, s.number);
    // The entry s is const, so the name goes into a copy: F805R1 becomes F805R1_1.
    ColumnTableText columns = s.columns;
    const std::string columnName = std::string(s.name) + "_1";
    columns.name = columnName;
    AddColumnTable(out, columns, s.dataRows, section, k805.codeName);

    // RowIndex is built from the codes in the order of positions, so that values[k] below belongs
    // to positions[k]; reordering one without the other would put values under the wrong codes.
    std::vector<std::string_view> xmlCodes;
    for (const RowName &r : s.positions) xmlCodes.push_back(r.xml);
    const RowIndex rows(xmlCodes);
    const EntryGroups groups(section);
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        const std::string name = std::string(s.name) + "_" + std::string(kGroups[g].letter);
        // Begin and end lines are written for every group, so a group in which no participant has
        // a value leaves an empty section rather than none.
        out.Add(BeginForm(name));
        for (const std::string &p : groups.Participants()) {
            bool found = false;
            const std::vector<std::string> values = RowValues(groups.Of(g, p), rows, found);
            if (!found) continue;
            const auto &[fullName, previousName] = participants.NamesOf(p);
            // Three lines head the block, numbered 1 to 3 in their value 5: the participant's
            // number, full name and previous name.
            out.Add(ValueLine({"", "NUM", p, "1", "1", ""}));
            out.Add(ValueLine({fullName, "NAMU", "", "1", "2", ""}));
            out.Add(ValueLine({previousName, "SNAMU", "", "1", "3", ""}));
            for (std::size_t k = 0; k < values.size(); ++k) {
                // Row numbers continue from the three head lines: k = 0 gives 4, k = 1 gives 5. In
                // section 2 the rows all carry 0 here and 3 after it.
                const std::string line = s.numberedRows ? IntToStr(static_cast<long long>(k) + 4) : "0";
                out.Add(ValueLine({p, s.positions[k].quarn, values[k], "1", line, s.numberedRows ? "" : "3"}));
            }
        }
        out.Add(EndForm(name, IntToStr(static_cast<long long>(g) + 1)));
    }
}

}  // namespace

void ReadTables805(LineList &out, NodeTable &nodes, const ParticipantList &participants) {
    // Runs once for all three sections, ahead of the first TakeSection; ReadSection then picks out
    // one section number at a time.
    CompleteTable(nodes, k805, participants);
    for (const SectionText &s : Sections()) ReadSection(out, nodes, participants, s);
}

void ReadNorms805(LineList &out, const NodeTable &nodes) {
    out.Add(BeginForm("F805R4"));
    for (int i : nodes.RecordsWithPathPrefix(DataPath("Ф805_Р4СтрокаДанные"))) {
        const std::string &a = nodes[i].comm;
        out.Add(ValueLine({ReadXmlAttribute(a, "НаимНорматива="), ReadXmlAttribute(a, "ФактЗначение="),
                           ReadXmlAttribute(a, "Примечание=")}));
    }
    out.Add(EndForm("F805R4", "4512"));
}

void ReadCountries805(LineList &out, const NodeTable &nodes) {
    out.Add(BeginForm("F805R6_S"));
    // With several records the last one's СовТребования stays; with none it remains empty and the
    // closing line for it is not written.
    std::string aggregate;
    for (int i : nodes.RecordsWithPath(DataPath("Ф805_Р6_Справочно")))
        aggregate = ReadXmlAttribute(nodes[i].comm, "СовТребования=");
    bool first = true;
    for (int i : nodes.RecordsWithPathPrefix(DataPath("Ф805_Р6_СправочноСтрокаДанные"))) {
        const std::string &a = nodes[i].comm;
        const std::string country = ReadXmlAttribute(a, "КодСтраны=");
        // The country code fills values 1 and 2. The first line ends in 1 and an empty value, each
        // later one in 0 and 1.
        out.Add(ValueLine({country, country, ReadXmlAttribute(a, "НАЦНадбавка="), ReadXmlAttribute(a, "Требования="),
                           "100", "1", first ? "1" : "0", first ? "" : "1"}));
        first = false;
    }
    if (!aggregate.empty())
        out.Add(ValueLine({"", "Совокупная величина требований", "", aggregate, "200", "1", "2", ""}));
    out.Add(EndForm("F805R6_S", "4512"));
}

void ReadSurcharge805(LineList &out, const NodeTable &nodes) {
    std::string total, deviation, explanation, calculation;
    for (int i : nodes.RecordsWithPath(DataPath("Ф805_Р6"))) {
        const std::string &a = nodes[i].comm;
        total = ReadXmlAttribute(a, "ИтогоГр4=");
        deviation = ReadXmlAttribute(a, "МинОтклонение=");
        explanation = ReadXmlAttribute(a, "Пояснения=");
        calculation = ReadXmlAttribute(a, "РасчетНадбавки=");
    }
    // Rows 1 to 3 by НомерСтроки. A number the XML lacks leaves its pair empty, but the line is
    // still written, so F805R6 has five lines between its begin and end whatever the XML holds.
    std::string rows[3][2];
    for (int i : nodes.RecordsWithPath(DataPath("Ф805_Р6СтрокаДанные"))) {
        const std::string &a = nodes[i].comm;
        const std::string n = ReadXmlAttribute(a, "НомерСтроки=");
        for (int r = 0; r < 3; ++r) {
            // Compared as text, so 2 fills rows[1] while 02 or 4 fills none; a repeated number
            // overwrites the earlier pair.
            if (n != IntToStr(r + 1)) continue;
            rows[r][0] = ReadXmlAttribute(a, "НормЗначНадбавки=");
            rows[r][1] = ReadXmlAttribute(a, "МинЗначНадбавки=");
        }
    }
    out.Add(BeginForm("F805R6"));
    for (const auto &r : rows) out.Add(ValueLine({r[0], r[1]}));
    out.Add(ValueLine({"", total}));
    out.Add(ValueLine({"", deviation}));
    out.Add(EndForm("F805R6", "4512"));
    out.Add(BeginForm("F805R6_CM"));
    // The explanation line is written even when its text is empty, and so is the calculation
    // below.
    out.Add(ValueLine({"1", explanation, "1", "1", ""}));
    out.Add(EndForm("F805R6_CM", "4512"));
    out.Add(BeginForm("F805R6_RN"));
    out.Add(ValueLine({"1", calculation, "1", "1", ""}));
    out.Add(EndForm("F805R6_RN", "4512"));
}

}  // namespace quarnxml::form800i
