// The symbol grid of form 0409202 and the fixed sections of its text report.
// A block of the grid is 37 rows, each with up to three cells: receipts
// (subsections 1.1 and 2.1, amount in value 3), expenditures (1.2 and 2.2,
// amount in value 5) and the third block (1.3 and 2.3, amount in value 5).
// Both directions read it: text to XML writes the elements of a row's lines,
// XML to text the line of a row's elements.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarnxml::form0409202 {

enum class CellKind : std::uint8_t {
    None,
    Header,   // the block's header word, no element
    Symbol,   // an element named "_" and its symbol
    Total,    // the column's total, named by version
    Balance,  // the column's balance, named by version
};

struct GridCell {
    CellKind kind = CellKind::None;
    // Header: the word; Symbol: the element ("_02"); Total, Balance: the label.
    std::string_view text;
};

// The subsections' columns, in the order the subsections are written.
enum class GridColumn : std::uint8_t { Receipt, Expenditure, Third };
inline constexpr GridColumn kGridColumns[] = {GridColumn::Receipt, GridColumn::Expenditure, GridColumn::Third};

struct GridRow {
    int number;  // 1 to 37, as value 7 of its lines
    GridCell receipt, expenditure, third;

    const GridCell &Cell(GridColumn c) const {
        return c == GridColumn::Receipt ? receipt : c == GridColumn::Expenditure ? expenditure : third;
    }
};

// The names of the total and balance elements of one metadata version.
struct GridNames {
    std::string_view receiptTotal, expenditureTotal, receiptBalance, expenditureBalance;
};

// Rows 1 to 37, in order.
std::span<const GridRow> Grid();

// The element of a cell under `names`; empty for a cell without one.
std::string_view ElementOf(const GridCell &cell, GridColumn column, const GridNames &names);
// The label a line carries in the cell's label value: the symbol without
// its underscore, the total's or balance's label, the header word.
std::string_view LabelOf(const GridCell &cell);

// The notes and report-sign sections XML to text writes after section 1,
// for variant IH and for variant JH, line by line.
std::vector<std::string> NotesBlockIH();
std::vector<std::string> NotesBlockJH();
// The explanation after the lines of the variant's notes block it begins
// with, in their order: text to XML puts the block's lines ahead of the
// explanatory text, and they are not written there again.
std::string_view AfterNotesIH(std::string_view text);
std::string_view AfterNotesJH(std::string_view text);
// The sections after section 1 of a report without data, line by line.
std::span<const std::string_view> NoDataSections();

}  // namespace quarnxml::form0409202
