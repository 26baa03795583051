// The data of sub-forms 802, 803 and 805 as the text report holds it: one
// record per participant, head organisation, correction and total column,
// in the layout of a participant table line (value 1 the group code, value 2
// the number, value r + 2 the value of row r), written as the two XML
// blocks every one of them has: rows with their participants' values, and
// rows per category totals.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "core/text.h"
#include "forms/800I/groups.h"

namespace quarnxml::form800i {

// Where the sub-forms' elements differ.
struct BlockLayout {
    std::string_view valueRow;  // the row element of the value block: "Данные" or "СтрокаДанные"
    std::string_view codeName;  // the row code attribute: "НомерСтроки" or "КодСтроки"
    std::string_view section;   // НомерРаздела of the wrapping РазделДанные; empty: none
    LastGroup last = LastGroup::IU;  // whether "BB" is a category's code
    bool cut = false;           // values are written as their integer parts
};

// A row of the XML blocks: the row number r whose value a record holds in
// value r + 2, and its code.
struct DataRow {
    int row = 0;
    std::string_view code;
};

// The records told apart by their line: the correction ("8") and total
// ("9") columns, the category totals (a two-letter code and number "999")
// and every other record, each in record order.
struct Records {
    bool any = false;
    std::optional<QuotedLine> correction, total;
    std::vector<QuotedLine> values, totals;
};
Records SortRecords(std::span<const std::string> lines);

// The value block: per row with a correction, its row element with the
// correction and the total, holding one Участник per record with a number
// and a value. Nothing without records.
void WriteValueBlock(LineList &out, const BlockLayout &layout, std::span<const DataRow> rows, const Records &r);
// The totals block: per category total, its Данные with one СтрокаДанные per
// row it has a value for. Only the section wrapper without category totals;
// nothing without records.
void WriteTotalsBlock(LineList &out, const BlockLayout &layout, std::span<const DataRow> rows, const Records &r);

}  // namespace quarnxml::form800i
