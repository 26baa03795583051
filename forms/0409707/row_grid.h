// Row grids: a section of fixed rows keyed by a row code, in groups, each row
// a caption line and its data lines in the text, one element per data line
// in the XML. One table per grid drives both directions.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "forms/shared/shapes.h"

namespace quarnxml::form0409707 {

enum class GridRowKind : std::uint8_t {
    Total,      // one data line per element, each after its own caption line
    Breakdown,  // one caption line, then a data line per element (a region or a country each)
};

// One row of a grid: its code, its group ("1" residents, "2" non-residents),
// its kind, the value (2, 3 or 0 for none) its ОКАТО stands in in the text,
// and its caption, byte for byte.
struct GridRow {
    int code;
    std::string_view group;
    GridRowKind kind;
    int okato;
    std::string_view caption;
};

// A grid's lines: value 1 the caption, values 2 and 3 the ОКАТО places,
// the measures from value 4 on, then the row code (value C), the group, the
// line number within the group and a repeat mark.
struct RowGrid {
    std::string_view section;        // "F707N_1"
    std::string_view container;      // "Раздел1"
    // The row elements ("КодСтр" in "Данные707Раздел1"), keyed by their row
    // code, the attribute text to XML writes (read under `keyNames` where a
    // row leaves it out).
    XmlRecordRule elements;
    std::span<const std::string_view> measures;
    std::span<const GridRow> rows;   // in code order, group by group
    // Text to XML: a breakdown line whose values 2 to this are all empty gives no element.
    int breakdownTestLast = 0;

    int CodeValue() const { return 4 + static_cast<int>(measures.size()); }
    int Width() const { return CodeValue() + 3; }
};

// Text to XML: the container with one self-closing element per data line
// that has something to write (caption lines give none, nor codes outside
// the grid); nothing when no line gives one. A row code that is no integer
// fails the conversion; a line without a row code that holds a value has no
// element to go to and is refused with its line.
void WriteRowGrid(Context &ctx, const FormDescriptor &form, const RowGrid &grid);

// XML to text: the section's lines, from the grid's row elements: per group
// with a code present, every code in order, an absent one as its caption and
// an empty data line, a total row's elements each with its caption, a
// breakdown row's under one caption. A code is present when an element
// carries exactly its decimal text.
std::vector<TextRow> ReadRowGrid(const Context &ctx, const RowGrid &grid);

}  // namespace quarnxml::form0409707
