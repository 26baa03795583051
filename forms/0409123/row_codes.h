// The row codes form 0409123's XML-to-text direction writes: every code of
// the list the report date selects yields one line, whatever rows the XML
// holds.
#pragma once

#include <span>

#include "core/codes.h"

namespace quarnxml::form0409123 {

// The main part's codes (НомерСтроки), in outline order: 173 before
// 02.01.2019, 163 from then to 01.04.2021, 194 from 02.04.2021.
std::span<const DatedCode> MainRowCodes();
// The reference part's codes (НомерСтрокиСправ): 4, and 12 from 02.04.2021.
std::span<const DatedCode> ReferenceRowCodes();

}  // namespace quarnxml::form0409123
