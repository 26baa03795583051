// The keyed row scan of the XML-to-text readers of forms with a fixed row
// table (0409155, 0409354): each row of the table has a number and a label,
// and the row's elements are those whose attribute text opens with the key
// attribute holding the row's number. A row without any is not found.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace quarnxml {

// One row of a fixed row table: its number, as the key attribute of its
// elements holds it, and the label its text line carries.
struct LabelledRow {
    std::string_view number;
    std::string_view label;
};

std::vector<std::string_view> RowNumbers(std::span<const LabelledRow> rows);

// For each of `numbers`, in their order, the element records at `path` whose
// attribute `key` is the number, whole (row "1" is not row "1.1"), in
// document order. One pass over the path's records.
std::vector<std::vector<int>> KeyedRowRecords(const Context &ctx, std::string_view path, std::string_view key,
                                              std::span<const std::string_view> numbers);

}  // namespace quarnxml
