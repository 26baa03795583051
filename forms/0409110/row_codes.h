// The row codes form 0409110's XML-to-text direction lists, by the metadata
// generation and the report date: every code of a part's list yields a line
// (its number is its place in the list), whatever rows the XML holds.
#pragma once

#include <array>
#include <span>

#include "core/codes.h"

namespace quarnxml::form0409110 {

// The lists of the parts 1, 2, 3, 3.1, 4 and 5, in that order; a part the
// generation does not have has none.
using PartCodes = std::array<std::span<const DatedCode>, 6>;

// v0.1.4.5: 33 / 26 to 32 / 2 or 3 / 43 to 70 codes in parts 1 to 4.
PartCodes CodesV01();
// v2.0.4.5: 62 / 28 / 3 / 61, none dated.
PartCodes CodesV2();
// v3.0.4.5 and v3.1.4.5: 68 to 70 / 28 to 30 / 32 to 85 / 26 to 52 / 58 to 62 / 3.
PartCodes CodesV3();

}  // namespace quarnxml::form0409110
