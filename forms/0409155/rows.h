// The fixed row tables of form 0409155: the rows XML to text writes, in
// their order, each with the label its line opens with.
#pragma once

#include <span>

#include "forms/shared/keyed_rows.h"

namespace quarnxml::form0409155 {

// Section 1 of metadata version v1.0.4.5 (35 rows) and v0.1.4.2 (16 rows).
std::span<const LabelledRow> Section1RowsV1();
std::span<const LabelledRow> Section1RowsV0();
// Section 2 (27 rows, the same numbers in both versions; v0.1.4.2 names the
// basic asset of its four group rows otherwise).
std::span<const LabelledRow> Section2RowsV1();
std::span<const LabelledRow> Section2RowsV0();

}  // namespace quarnxml::form0409155
