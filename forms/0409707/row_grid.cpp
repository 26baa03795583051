/*
 * Converts one grid section between text lines and XML elements, both ways driven by the RowGrid
 * passed in. WriteRowGrid turns each section line into an element or nothing through RowElement,
 * then puts the container around what is left. ReadRowGrid indexes the elements by code and walks
 * the table rather than the XML, so lines come out in table order, built by CaptionLine and
 * DataLine. Value positions count from 1, and those after the measures derive from CodeValue(), so
 * another measure shifts the code and marks along.
 */
#include "forms/0409707/row_grid.h"

#include <unordered_map>

#include "core/numbers.h"
#include "core/quarn_to_xml.h"
#include "core/text.h"
#include "core/xml_attr.h"
#include "core/xml_records.h"
#include "forms/shared/up_records.h"

namespace quarnxml::form0409707 {
namespace {

const GridRow *RowOfCode(const RowGrid &grid, std::int32_t code) {
    for (const GridRow &r : grid.rows)
        if (r.code == code) return &r;
    return nullptr;
}

// Both ends are included; a range whose last lies before its first gives true.
bool AllEmpty(const SectionLine &l, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (!l[k].empty()) return false;
    return true;
}

// The element of one data line; empty when the line gives none.
std::string RowElement(const Context &ctx, const RowGrid &grid, const SectionLine &l) {
    const int c = grid.CodeValue();
    const std::string &codeText = l[c];
    if (codeText.empty()) {
        // A caption line holds its caption and the marks after the code alone.
        for (int k = 2; k < c; ++k)
            if (!TrimView(l[k]).empty())
                RefuseLine(ctx, l, grid.section,
                           "строка без кода строки (значение " + IntToStr(c) + ") со значением " + IntToStr(k));
        return {};
    }
    const GridRow *row = RowOfCode(grid, StrToInt(codeText));
    if (!row) return {};
    const bool breakdown = row->kind == GridRowKind::Breakdown;
    // A breakdown line is tested from value 2, its first ОКАТО place, up to breakdownTestLast, a
    // total line on its measures alone: with three measures the code is value 7, so values 4 to 6.
    // A grid with breakdown rows has to set breakdownTestLast, since its default 0 leaves an empty
    // range and drops each such line.
    if (AllEmpty(l, breakdown ? 2 : 4, breakdown ? grid.breakdownTestLast : c - 1)) return {};
    std::string e = "<";
    e.append(grid.elements.element).append(" ").append(grid.elements.keys[0]);
    e.append("=\"").append(codeText).append("\"");
    auto attribute = [&](std::string_view name, const std::string &value) {
        if (!value.empty()) e.append(" ").append(name).append("=\"").append(value).append("\"");
    };
    // One ОКАТО: the region, or the country where there is no region.
    if (breakdown) attribute("ОКАТО", l[2].empty() ? l[3] : l[2]);
    for (std::size_t m = 0; m < grid.measures.size(); ++m) attribute(grid.measures[m], l[4 + static_cast<int>(m)]);
    return e + " />";
}

// Sized to the full width at once, so values that are not filled in, the repeat mark among them,
// still stand as empty ones.
TextRow GridLine(const RowGrid &grid, const GridRow &row, int lineNumber) {
    TextRow line(static_cast<std::size_t>(grid.Width()));
    At(line, grid.CodeValue() + 1) = row.group;
    At(line, grid.CodeValue() + 2) = IntToStr(lineNumber);
    return line;
}

// A row's caption takes an odd number and its data line the even one after it: position 3 gives 5
// and 6.
TextRow CaptionLine(const RowGrid &grid, const GridRow &row, int position) {
    TextRow line = GridLine(grid, row, 2 * position - 1);
    At(line, 1) = row.caption;
    return line;
}

// The data line of an element's attributes; without them, the empty data
// line of an absent row.
TextRow DataLine(const RowGrid &grid, const GridRow &row, int position, const ElementAt *element = nullptr) {
    TextRow line = GridLine(grid, row, 2 * position);
    At(line, grid.CodeValue()) = IntToStr(row.code);
    if (!element) return line;
    if (row.okato != 0) At(line, row.okato) = RecordValue(*element, "ОКАТО");
    for (std::size_t m = 0; m < grid.measures.size(); ++m)
        At(line, 4 + static_cast<int>(m)) = RecordValue(*element, grid.measures[m]);
    return line;
}

}  // namespace

void WriteRowGrid(Context &ctx, const FormDescriptor &form, const RowGrid &grid) {
    std::vector<std::string> elements;
    for (const SectionLine &l : ReadSection(ctx, form, grid.section))
        if (std::string e = RowElement(ctx, grid, l); !e.empty()) elements.push_back(std::move(e));
    if (elements.empty()) return;
    ctx.OutputLines.Add(StartTag(grid.container));
    for (std::string &e : elements) ctx.OutputLines.Add(std::move(e));
    ctx.OutputLines.Add(EndTag(grid.container));
}

std::vector<TextRow> ReadRowGrid(const Context &ctx, const RowGrid &grid) {
    // The elements of each code, in document order, indexed once.
    std::unordered_map<std::string, std::vector<ElementAt>> byCode;
    for (const ElementAt &e : TakeRecords(ctx, grid.elements))
        byCode[RecordValue(e, KeyName(grid.elements, e, 0)).str()].push_back(e);
    // The pointer leads into byCode, which must stay unchanged from here on.
    auto elementsOf = [&](const GridRow &row) -> const std::vector<ElementAt> * {
        const auto it = byCode.find(IntToStr(row.code));
        return it == byCode.end() ? nullptr : &it->second;
    };

    std::vector<TextRow> lines;
    for (std::size_t first = 0; first < grid.rows.size();) {
        // A group is a run of neighbouring rows with equal group text, so the table must keep them
        // together: a split group would be numbered from 1 twice.
        std::size_t end = first;
        bool present = false;
        for (; end < grid.rows.size() && grid.rows[end].group == grid.rows[first].group; ++end)
            if (elementsOf(grid.rows[end])) present = true;
        for (std::size_t k = first; present && k < end; ++k) {
            const GridRow &row = grid.rows[k];
            const int position = static_cast<int>(k - first) + 1;
            const std::vector<ElementAt> *elements = elementsOf(row);
            if (!elements) {
                lines.push_back(CaptionLine(grid, row, position));
                lines.push_back(DataLine(grid, row, position));
                continue;
            }
            for (std::size_t n = 0; n < elements->size(); ++n) {
                const bool caption = row.kind == GridRowKind::Total || n == 0;
                if (caption) lines.push_back(CaptionLine(grid, row, position));
                TextRow line = DataLine(grid, row, position, &(*elements)[n]);
                if (!caption) {
                    // The number has to move to the repeat mark before 0 replaces it. At position
                    // 3 the first data line holds 6 and an empty mark, the next ones 0 and mark 6.
                    At(line, grid.CodeValue() + 3) = At(line, grid.CodeValue() + 2);
                    At(line, grid.CodeValue() + 2) = "0";
                }
                lines.push_back(std::move(line));
            }
        }
        first = end;
    }
    return lines;
}

}  // namespace quarnxml::form0409707
