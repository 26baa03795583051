// Form 800I, XML to text: sub-form 805. Sections 1 to 3 each give a column
// table (F805R1_1: the head organisation, correction and total of each row)
// and one section per group with a block of lines per participant; sections
// 4 and 6 are small tables.
#include <vector>

#include "core/text.h"
#include "core/xml_attr.h"
#include "forms/800I/reader_frame.h"
#include "forms/800I/row_codes.h"
#include "forms/800I/steps.h"

namespace quarnxml::form800i {
namespace {

// Rows are known by КодСтроки here, where 802 and 803 use НомерСтроки; the name also goes to
// AddColumnTable, which must look up rows by the same attribute.
constexpr TableWalk k805{.prefix = "Ф805",
                         .valueRow = "Ф805РазделДанныеСтрокаДанныеУчастник",
                         .totalsRow = "Ф805_ГрРазделДанныеДанныеСтрокаДанные",
                         .dataRow = "Ф805РазделДанныеСтрокаДанные",
                         .codeName = "КодСтроки",
                         .sections = true};

// The ends of the lines in the column table of section 2: this one for the "NUM" line, the next
// for the row lines.
constexpr std::string_view kNumberTail2[] = {"1", "1", ""};
constexpr std::string_view kRowTail2[] = {"1", "0", "1"};

// One section as the text report holds it: its rows (letter-section
// positions with their codes in both formats) and the tails of its lines.
struct SectionText {
    std::string_view name;    // "F805R1"
    std::string_view number;  // НомерРаздела
    // Differs from dataRows in section 3 alone, where some positions have no XML code: they keep
    // their line in the letter sections but have none in the column table.
    std::vector<RowName> positions;  // the letter sections' rows
    std::vector<RowName> dataRows;   // the column table's rows
    // Its name stays unset until ReadSection fills it in a copy.
    ColumnTableText columns;
    bool numberedRows;        // a row line's values 5 and 6: its line number (k + 3) and ""; else "0", "3"
};

std::vector<RowName> SameCodes(std::span<const std::string_view> codes) {
    std::vector<RowName> rows;
    for (std::string_view c : codes) rows.push_back({c, c});
    return rows;
}

// Describes the three sections in the order they are written. ReadTables805 relies on this order
// when it pairs each description with the section taken for it.
std::vector<SectionText> Sections() {
    std::vector<RowName> positions3, data3;
    for (const Row805s3 &r : kRows805Section3) {
        positions3.push_back({r.quarn, r.xml});
        // A position without an XML code could never match a data row, so it is left out of the
        // column table.
        if (!r.xml.empty()) data3.push_back({r.quarn, r.xml});
    }
    std::vector<SectionText> s;
    s.push_back({"F805R1", "1", SameCodes(kRows805Section1), SameCodes(kRows805Section1), {}, true});
    s.push_back({"F805R2", "2", SameCodes(kRows805Section2), SameCodes(kRows805Section2),
                 {.numberTail = kNumberTail2, .rowTail = kRowTail2}, false});
    s.push_back({"F805R3", "3", positions3, data3, {}, true});
    return s;
}

void ReadSection(SectionReader &r, const SectionText &s, const TableSection &section) {
    // A copy, because its name is set to view columnName, a string that lives no longer than this
    // call.
    ColumnTableText columns = s.columns;
    const std::string columnName = std::string(s.name) + "_1";
    columns.name = columnName;
    AddColumnTable(r, columns, s.dataRows, section, k805.codeName);

    // Positions without an XML code go in as empty texts and must not be dropped: RowIndex counts
    // them without indexing them, which keeps values[k] in line with s.positions[k].
    std::vector<std::string_view> xmlCodes;
    for (const RowName &r : s.positions) xmlCodes.push_back(r.xml);
    const RowIndex rows(xmlCodes);
    const EntryGroups groups(section);
    // Each group gets its begin and end lines even when it has no participants.
    for (std::size_t g = 0; g < std::size(kGroups); ++g) {
        const std::string name = std::string(s.name) + "_" + std::string(kGroups[g].letter);
        r.Begin(name);
        for (const std::string &p : groups.Participants()) {
            bool found = false;
            const std::vector<std::string> values = RowValues(groups.Of(g, p), rows, found);
            if (!found) continue;
            // A participant without stored names gives two empty texts, and its name lines are
            // still written. NamesOf throws for a number outside its range, which stops the
            // reading.
            const auto &[fullName, previousName] = r.participants.NamesOf(p);
            r.Row({"", "NUM", p, "1", "1", ""});
            r.Row({fullName, "NAMU", "", "1", "2", ""});
            r.Row({previousName, "SNAMU", "", "1", "3", ""});
            // Every position is written, with an empty value where the participant reported none,
            // so the blocks of a section all have the same number of lines.
            for (std::size_t k = 0; k < values.size(); ++k) {
                // The three lines above are numbered 1 to 3, so the row at k = 0 gets 4 and the
                // one at k = 10 gets 14. Section 2 has "0" here and "3" behind it instead.
                const std::string line = s.numberedRows ? IntToStr(static_cast<long long>(k) + 4) : "0";
                r.Row({p, s.positions[k].quarn, values[k], "1", line, s.numberedRows ? "" : "3"});
            }
        }
        // The end number is the group's place, from 1 for section "K" to 6 for "B"; these names
        // are not in kSectionEnds.
        r.End(name, IntToStr(static_cast<long long>(g) + 1));
    }
}

}  // namespace

void ReadTables805(SectionReader &r) {
    const std::vector<SectionText> texts = Sections();
    std::vector<std::string_view> numbers;
    for (const SectionText &s : texts) numbers.push_back(s.number);
    // The three sections come from one pass over the records, since an entry that has been taken
    // is not met again.
    std::vector<TableSection> sections = TakeTable(r.nodes, k805, r.participants, numbers);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        ReadSection(r, texts[k], sections[k]);
        sections[k] = {};  // its memory, for the sections after it
    }
}

// Copies the three attributes of each row as they stand; unlike the table steps it takes no
// records.
void ReadNorms805(SectionReader &r) {
    r.Begin("F805R4");
    for (const ElementAt &e : r.nodes.ElementsWithPathPrefix(DataPath("Ф805_Р4СтрокаДанные"))) {
        const std::string_view a = e.comm;
        r.Row({ReadXmlAttribute(a, "НаимНорматива="), ReadXmlAttribute(a, "ФактЗначение="),
               ReadXmlAttribute(a, "Примечание=")});
    }
    r.End("F805R4");
}

// Lists the countries first and the aggregate last, although the aggregate sits on the enclosing
// element and is read before them. The country code fills the first two values of its line.
void ReadCountries805(SectionReader &r) {
    const NodeTable &nodes = r.nodes;
    r.Begin("F805R6_S");
    std::string aggregate;
    for (int i : nodes.RecordsWithPath(DataPath("Ф805_Р6_Справочно")))
        aggregate = ReadXmlAttribute(nodes[i].comm, "СовТребования=");
    bool first = true;
    for (const ElementAt &e : nodes.ElementsWithPathPrefix(DataPath("Ф805_Р6_СправочноСтрокаДанные"))) {
        const std::string_view a = e.comm;
        const std::string country = ReadXmlAttribute(a, "КодСтраны=");
        // The first country ends in "1", "" and the others in "0", "1"; "100" marks them all as
        // country lines, against "200" for the aggregate.
        r.Row({country, country, ReadXmlAttribute(a, "НАЦНадбавка="), ReadXmlAttribute(a, "Требования="), "100", "1",
               first ? "1" : "0", first ? "" : "1"});
        first = false;
    }
    // Without an aggregate the line is left out, so an empty table consists of its begin and end
    // lines.
    if (!aggregate.empty()) r.Row({"", "Совокупная величина требований", "", aggregate, "200", "1", "2", ""});
    r.End("F805R6_S");
}

// Gathers everything first and writes afterwards, so the layout does not depend on the order of
// the rows in the XML.
void ReadSurcharge805(SectionReader &r) {
    const NodeTable &nodes = r.nodes;
    std::string total, deviation, explanation, calculation;
    for (int i : nodes.RecordsWithPath(DataPath("Ф805_Р6"))) {
        const std::string_view a = nodes[i].comm;
        total = ReadXmlAttribute(a, "ИтогоГр4=");
        deviation = ReadXmlAttribute(a, "МинОтклонение=");
        explanation = ReadXmlAttribute(a, "Пояснения=");
        calculation = ReadXmlAttribute(a, "РасчетНадбавки=");
    }
    // Indexed by НомерСтроки less one. Numbers other than "1", "2" and "3" are passed over, a
    // repeated number keeps its last values, and a missing row stays blank.
    std::string rows[3][2];
    for (int i : nodes.RecordsWithPath(DataPath("Ф805_Р6СтрокаДанные"))) {
        const std::string_view a = nodes[i].comm;
        const std::string n = ReadXmlAttribute(a, "НомерСтроки=");
        for (int r = 0; r < 3; ++r) {
            if (n != IntToStr(r + 1)) continue;
            rows[r][0] = ReadXmlAttribute(a, "НормЗначНадбавки=");
            rows[r][1] = ReadXmlAttribute(a, "МинЗначНадбавки=");
        }
    }
    r.Begin("F805R6");
    // The section always has five lines: three rows with both values, then the total and the
    // deviation with an empty first value.
    for (const auto &row : rows) r.Row({row[0], row[1]});
    r.Row({"", total});
    r.Row({"", deviation});
    r.End("F805R6");
    // Both text sections are written with their single line even when the text is empty.
    for (auto [name, text] : {std::pair<std::string_view, std::string_view>{"F805R6_CM", explanation},
                              {"F805R6_RN", calculation}}) {
        r.Begin(name);
        r.Row({"1", text, "1", "1", ""});
        r.End(name);
    }
}

}  // namespace quarnxml::form800i
