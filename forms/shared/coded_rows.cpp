/*
 * Moves rows between report lines and XML elements by their code alone. Towards XML, a range of
 * lines is cut out of the report and each line is written through the shared row writer. Towards
 * text, ReadCodedRows gives one row per element, code first, and its result can then be laid on a
 * fixed grid by CodedGrid or given extra heading lines by WithHeadingRows.
 */
#include "forms/shared/coded_rows.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/codes.h"
#include "core/sections.h"
#include "core/text.h"
#include "core/xml_attr.h"

namespace quarnxml {
namespace {

std::string CodeMark(std::string_view code, std::string_view mark) {
    std::string s = Quoted(code);
    s += mark;
    return s;
}

}  // namespace

std::vector<SectionLine> CodeRangeLines(const Context &ctx, const CodeRange &range, std::string_view mark) {
    // A start of -1 tells "none" from a range on line 0; without a line of
    // the last code the end stays 0.
    const std::string last = CodeMark(range.last, mark);
    const SectionBody found = FindMarkedLines(ctx, CodeMark(range.first, mark), last, -1);
    if (found.start < 0 || found.end < found.start || !Contains(ctx.InputLines[found.end], last)) return {};
    return SectionLines(ctx, SectionBody{found.start - 1, found.end + 1});
}

std::string CodeElementName(std::string_view code) { return "_" + std::string(CheckedRowCode(code)); }

void AddCodedRow(Context &ctx, std::string_view name, std::span<const Column> columns, const SectionLine &line) {
    std::string opening = "<";
    opening.append(name).append(" ");
    AddRow(ctx, RowSpec{.opening = opening, .columns = columns}, line);
}

std::vector<TextRow> ReadCodedRows(Context &ctx, std::span<const CodedPath> rows, std::span<const Column> columns) {
    // Each element with the row it is of, in document order; one without
    // attributes is a row of empty values.
    std::vector<std::pair<ElementAt, std::size_t>> found;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const ElementAt &e : ctx.XmlNodes.ElementsWithPath(rows[r].path)) found.emplace_back(e, r);
    // The elements were gathered path by path; sorting by record number restores document order
    // across the paths.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first.num < b.first.num; });

    std::vector<std::string> names;
    for (const Column &c : columns) names.push_back(std::string(c.name) + "=");
    std::vector<TextRow> lines;
    lines.reserve(found.size());
    for (const auto &[element, r] : found) {
        // The pairs go into the context and are replaced at the next element, so this row's values
        // must be taken before the loop moves on.
        SplitAttributePairs(ctx, element.comm);
        TextRow &line = lines.emplace_back(TextRow{std::string(rows[r].code)});
        for (std::size_t k = 0; k < columns.size(); ++k)
            At(line, columns[k].value) = AttributePairValue(ctx, names[k]);
    }
    return lines;
}

std::vector<TextRow> CodedGrid(std::span<const CodedPath> rows, std::span<const TextRow> found, int values) {
    std::vector<TextRow> grid;
    std::unordered_map<std::string_view, std::size_t> place;
    for (const CodedPath &r : rows) {
        // For a code listed twice the first grid line is kept as its place; the second stays
        // empty.
        place.emplace(r.code, grid.size());
        TextRow &line = grid.emplace_back(TextRow{std::string(r.code)});
        At(line, values + 1);
    }
    // A found row replaces the whole grid line, width included, so a later row of the same code
    // wins; a row whose code is not in the grid is dropped.
    for (const TextRow &line : found)
        if (const auto it = place.find(line.front()); it != place.end()) grid[it->second] = line;
    return grid;
}

std::vector<TextRow> WithHeadingRows(std::vector<TextRow> lines, std::span<const HeadingRow> headings, int values) {
    auto heading = [&](std::string_view code) {
        TextRow line{std::string(code)};
        At(line, values + 1);
        return line;
    };
    std::vector<TextRow> out;
    out.reserve(lines.size() + headings.size());
    for (const HeadingRow &h : headings)
        if (h.after.empty()) out.push_back(heading(h.code));
    for (TextRow &line : lines) {
        // The code is copied first because the move on the next line empties the row.
        const std::string code = line.front();
        out.push_back(std::move(line));
        // Runs for each line, so a heading H after code A turns A, B, A into A, H, B, A, H.
        // Inserted headings are not themselves matched against `after`.
        for (const HeadingRow &h : headings)
            if (!h.after.empty() && h.after == code) out.push_back(heading(h.code));
    }
    return out;
}

}  // namespace quarnxml
