// The fixed row table of form 0409354: the 30 measure rows XML to text
// writes, in their order, each with the label its first line carries.
#pragma once

#include <span>

#include "forms/shared/keyed_rows.h"

namespace quarnxml::form0409354 {

std::span<const LabelledRow> MeasureRows();

}  // namespace quarnxml::form0409354
