// Rows known by their codes alone, wherever the report holds them (forms
// 0409212, 0409251, 0409901). From text to XML a range of lines between two
// codes is found in the whole report, whatever section holds it, and each
// line becomes one element; from XML to text a table of row elements gives
// the lines back, in document order or on a fixed grid.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "forms/shared/shapes.h"

namespace quarnxml {

// --- Text to XML -------------------------------------------------------------

// The codes that open and close a range of rows. A line holds a code when it
// holds the code in double quotes followed by the form's mark text (`,` or
// `,"`), so that "1.1" is not "1.1.1".
struct CodeRange {
    std::string_view first;
    std::string_view last;
};

// The lines from the last one holding the first code before the first one
// holding the last code, both included (one line when a line holds both).
// Without a line of the last code, or without one of the first code before
// it, there are none.
std::vector<SectionLine> CodeRangeLines(const Context &ctx, const CodeRange &range, std::string_view mark);

// "_" and the row code, as an element name; a code no element name can hold
// refuses the report.
std::string CodeElementName(std::string_view code);

// Adds the row element of a line to OutputLines: "<" + name + " ", each
// column whose value is not empty as name="value" and a blank, "/>".
void AddCodedRow(Context &ctx, std::string_view name, std::span<const Column> columns, const SectionLine &line);

// --- XML to text -------------------------------------------------------------

// A row element, by its whole path, and the code its line carries.
struct CodedPath {
    std::string path;
    std::string_view code;
};

// A line a reader writes itself, its code and empty values: right after
// every line of the code `after`, or ahead of all lines when `after` is empty.
struct HeadingRow {
    std::string_view code;
    std::string_view after;
};

// One line per element at one of the paths, in document order: the path's
// code, then the value of each column's attribute (of the later one where
// an element names it twice; empty where it names none, or has no
// attributes at all). Texts inside the elements are no rows.
std::vector<TextRow> ReadCodedRows(Context &ctx, std::span<const CodedPath> rows, std::span<const Column> columns);

// The lines on a grid of one line per path, in table order: the line found
// last for a code, or the code with `values` empty values after it.
std::vector<TextRow> CodedGrid(std::span<const CodedPath> rows, std::span<const TextRow> found, int values);

// The lines with the heading rows put in, each with `values` empty values.
std::vector<TextRow> WithHeadingRows(std::vector<TextRow> lines, std::span<const HeadingRow> headings, int values);

}  // namespace quarnxml
