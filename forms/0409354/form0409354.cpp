// Form 0409354: the measures of a plan of financial recovery, one F354 line
// (one СтрокаДанные) each. XML to text writes every row of the form's fixed
// table of 30 measures, grouping the elements of a row by their measure
// code; its lines are laid out otherwise than those text to XML reads.
#include "forms/0409354/form0409354.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/text.h"
#include "core/xml_out.h"
#include "forms/0409354/rows.h"
#include "forms/shared/keyed_rows.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409354 {
namespace {

constexpr std::string_view kRowNumber = "НомерСтроки";

// When text to XML leaves an attribute out.
enum class Omit : std::uint8_t { Never, Zero, Empty };

struct Attribute {
    Column column;  // the attribute and the F354 value it is written from and read back into
    Omit omit;
};

// The attributes after НомерСтроки (value 1), in their order; value 2 is not written.
constexpr Attribute kAttributes[] = {
    {{"КодМер", 3}, Omit::Never},
    {{"ПланРазмер", 4}, Omit::Never},
    {{"ФактРазмер", 5}, Omit::Never},
    {{"ПланРезультат", 6}, Omit::Zero},
    {{"ФактРезультат", 7}, Omit::Zero},
    {{"ПланСрок", 8, &kIsoDate}, Omit::Never},
    {{"ФактСрок", 9, &kIsoDate}, Omit::Empty},
    {{"Примечание", 10}, Omit::Empty},
};
constexpr int kMeasureCode = 3;

// A line of no sizes and results ("0", as text: "0.00" is a value), no dates
// and no note is not written, whatever its measure code.
bool IsEmptyRow(const SectionLine &l) {
    for (int k : {4, 5, 6, 7})
        if (l[k] != "0") return false;
    for (int k : {8, 9, 10})
        if (!l[k].empty()) return false;
    return true;
}

// Whether a line is laid out as XML to text writes an element's: 13 values,
// value 1 the measure code (value 3), value 11 "1". Its value 1 is no row
// number even where a measure code reads as one.
bool IsElementLine(const SectionLine &l) {
    return l.values.size() == 13 && l[1] == l[kMeasureCode] && l[11] == "1";
}

// The row of each line. A line as XML to text writes a row without elements
// (11 values, the row's number last) is that row's, and the row after it
// in the table is the one an element line below it without label continues.
// An element line takes the row whose label value 2 is, or without a label
// the row of the line above; it has none where neither gives one. Any other
// line is value 1's where that is a row number of the table, else it takes
// its row as an element line does, or value 1 where that gives none.
std::vector<std::string> RowsOf(const std::vector<SectionLine> &lines) {
    const std::span<const LabelledRow> table = MeasureRows();
    std::unordered_map<std::string_view, std::size_t> numbers;
    std::unordered_map<std::string_view, std::string_view> byLabel;
    for (std::size_t r = 0; r < table.size(); ++r) {
        numbers.emplace(table[r].number, r);
        byLabel.emplace(table[r].label, table[r].number);
    }
    std::vector<std::string> rows;
    std::string above;
    for (const SectionLine &l : lines) {
        if (const auto own = numbers.find(l[11]); l.values.size() == 11 && own != numbers.end()) {
            rows.emplace_back(l[11]);
            above = own->second + 1 < table.size() ? std::string(table[own->second + 1].number) : std::string();
            continue;
        }
        const bool element = IsElementLine(l);
        std::string row(element ? TextView() : l[1]);
        if (element || !numbers.contains(row)) {
            if (const auto it = byLabel.find(l[2]); it != byLabel.end()) row = std::string(it->second);
            else if (l[2].empty() && !above.empty()) row = above;
        }
        above = numbers.contains(row) ? row : std::string();
        rows.push_back(std::move(row));
    }
    return rows;
}

void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &) {
    ctx.OutputLines.Add(StartTag("Сведения"));
    const std::vector<SectionLine> lines = ReadSection(ctx, form, "F354");
    const std::vector<std::string> rows = RowsOf(lines);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const SectionLine &l = lines[k];
        // A line of no row at all (no number, label or row above) has no place.
        if (IsEmptyRow(l) || rows[k].empty()) continue;
        ElementLine e("<СтрокаДанные ");
        e.Always(kRowNumber, rows[k]);
        for (const Attribute &a : kAttributes) {
            const TextView value = l[a.column.value];
            if ((a.omit == Omit::Zero && value == "0") || (a.omit == Omit::Empty && value.empty())) continue;
            e.Always(a.column.name, a.column.map ? a.column.map->toXml(value) : std::string(value));
        }
        ctx.OutputLines.Add(e.Close("></СтрокаДанные>"));
    }
    ctx.OutputLines.Add(EndTag("Сведения"));
}

// Each element of a row gives a line: its measure code, the row's label when
// the code differs from the last line's (a new group) or empty, the
// attributes by name, "1", and the group number n: n and empty for a
// group's first line, "0" and n for a further one. The groups run across
// the whole table. A row without elements gives its label, six "0", three
// empty values and its number.
void ReadData(Context &ctx, const FormDescriptor &, const FormVersion &) {
    const std::span<const LabelledRow> rows = MeasureRows();
    const std::vector<std::vector<int>> found = KeyedRowRecords(
        ctx, ctx.CurrentRootElement + "Данные354СведенияСтрокаДанные", kRowNumber, RowNumbers(rows));
    std::vector<TextRow> lines;
    std::string group;
    int n = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (int i : found[r]) {
            TextRow &l = lines.emplace_back();
            for (const Attribute &a : kAttributes) ReadColumns(ctx.XmlNodes[i].comm, {&a.column, 1}, l);
            const bool first = At(l, kMeasureCode) != group;
            if (first) ++n;
            group = At(l, kMeasureCode);
            At(l, 1) = group;
            At(l, 2) = first ? std::string(rows[r].label) : std::string();
            l.push_back("1");
            l.push_back(first ? IntToStr(n) : "0");
            l.push_back(first ? std::string() : IntToStr(n));
        }
        if (!found[r].empty()) continue;
        // Dates and note left empty, so that the text direction reads the
        // line as a row without data and writes nothing for it.
        TextRow &l = lines.emplace_back(1, std::string(rows[r].label));
        l.resize(7, "0");
        l.resize(10);
        l.push_back(std::string(rows[r].number));
    }
    ctx.WorkList5.Clear();
    AddTextSection(ctx, "F354", lines, true);
}

constexpr FormVersion kVersions[] = {
    {"urn:cbr-ru:rep0409354:v0.1.4.5", AnyDate(), AnyDate(), WriteData, ReadData},
};

}  // namespace

const FormDescriptor kForm0409354{
    .key = 354,
    .number = "354",
    .identity = {.root = "Ф0409354", .codes = {"KAB"}},
    .versions = kVersions,
    .noData = {.merge = Ftx4Merge::FtxOnly, .element = NoData::Nothing},
    .toXml = {.dataOpen = "<Данные354 Ид=\"1\">", .dataClose = "</Данные354>"},
    .toText = {.recheckRefusal = "в XML-file отсутствует версия МетаДанных v0.1.4.5"},
};

}  // namespace quarnxml::form0409354
