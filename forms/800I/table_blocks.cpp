/*
 * Sorts a table's text records by kind and writes them as two XML blocks, one of rows with their
 * participants' values and one of category totals with their rows. SortRecords comes first, and
 * both writers only read the Records it returns, so one result can serve both. The writers find a
 * value by position, so the rows passed in must be numbered the way the records were laid out. An
 * optional section wrapper is opened and closed around each block by the same pair of helpers.
 */
#include "forms/800I/table_blocks.h"

#include "forms/800I/writer_frame.h"

namespace quarnxml::form800i {
namespace {

std::string Written(const BlockLayout &layout, std::string_view value) {
    return layout.cut ? IntegerPart(value) : std::string(value);
}

std::string Attr(std::string_view name, std::string_view value) {
    return std::string(name) + "=\"" + std::string(value) + "\"";
}

// A section and a group hold data only in their rows: without rows they are
// taken back, their number or category with them.
int OpenSection(LineList &out, const BlockLayout &layout) {
    // The -1 is only a filler: CloseSection tests the same layout.section, so it never hands this
    // index to CloseWrapper.
    return layout.section.empty() ? -1 : OpenWrapper(out, "РазделДанные", Attr("НомерРаздела", layout.section));
}

void CloseSection(LineList &out, const BlockLayout &layout, int openIndex) {
    if (!layout.section.empty()) CloseWrapper(out, "РазделДанные", openIndex);
}

// A column record that is absent reads as empty values, so the writers need no separate test for
// it.
std::string_view ValueOf(const std::optional<QuotedLine> &line, int k) { return line ? (*line)[k] : std::string_view(); }

}  // namespace

namespace {

// `"KO","999",...`: a value 1 of two characters (a group) and "999", and
// values after them.
bool IsTotalsLine(std::string_view line) {
    // The count is tested first so that a short line is not asked for values 1 and 2. A line
    // starting "KO","999" with values after it is a total, while "KO","12" is a participant's
    // record.
    const QuotedLineView v(line);
    return v.Count() >= 3 && HeldLength(v[1]) == 2 && v[2] == "999";
}

}  // namespace

// The prefixes run up to the opening quote of value 2, so value 1 must be exactly 8 or 9; "80"
// does not match. Should a second correction or total line come, emplace replaces the first.
Records SortRecords(std::span<const std::string> lines) {
    Records r;
    r.any = !lines.empty();
    for (const std::string &line : lines) {
        if (StartsWith(line, R"("8",")"))
            r.correction.emplace(line);
        else if (StartsWith(line, R"("9",")"))
            r.total.emplace(line);
        else if (IsTotalsLine(line))
            r.totals.emplace_back(line);
        else
            r.values.emplace_back(line);
    }
    return r;
}

// Walks the rows outside and all participant records inside, which turns records held per
// participant into elements held per row. For row 3 the correction, the total and each
// participant's value are all read from value 5.
void WriteValueBlock(LineList &out, const BlockLayout &layout, std::span<const DataRow> rows, const Records &r) {
    if (!r.any) return;
    const int section = OpenSection(out, layout);
    const std::string open = "<" + std::string(layout.valueRow) + " ";
    const std::string close = "</" + std::string(layout.valueRow) + ">";
    for (const DataRow &row : rows) {
        const std::string correction = Written(layout, ValueOf(r.correction, row.row + 2));
        // The correction decides whether the row exists at all: without it the participants'
        // values of that row are passed over too. An empty total does not drop the row.
        if (correction.empty()) continue;
        out.Add(open + Attr(layout.codeName, row.code) + " " + Attr("КонсКорр", correction) + " " +
                Attr("Итого", Written(layout, ValueOf(r.total, row.row + 2))) + ">");
        for (const QuotedLine &record : r.values) {
            const std::string_view number = record[2];
            const std::string value = Written(layout, record[row.row + 2]);
            if (!number.empty() && !value.empty())
                out.Add("<Участник " + Attr("НомерОрганизации", number) + " " + Attr("Значение", value) + " />");
        }
        out.Add(close);
    }
    CloseSection(out, layout, section);
}

// Here the records are the outer walk and the rows the inner one, as each totals record already
// belongs to one category.
void WriteTotalsBlock(LineList &out, const BlockLayout &layout, std::span<const DataRow> rows, const Records &r) {
    if (!r.any) return;
    const int section = OpenSection(out, layout);
    for (const QuotedLine &record : r.totals) {
        const int group = OpenWrapper(out, "Данные", Attr("КатегорияГруппы", CategoryOfCode(record[1], layout.last)));
        for (const DataRow &row : rows) {
            const std::string_view value = record[row.row + 2];
            if (!value.empty())
                out.Add("<СтрокаДанные " + Attr(layout.codeName, row.code) + " " +
                        Attr("Значение", Written(layout, value)) + " />");
        }
        CloseWrapper(out, "Данные", group);
    }
    CloseSection(out, layout, section);
}

}  // namespace quarnxml::form800i
