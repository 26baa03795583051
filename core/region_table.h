// The region table: the codes and names of the regions a report may name.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"

namespace quarnxml {

// Fills the region table with its 80 pairs.
void FillRegionTable(Context &ctx);
// The name of the first pair whose code equals the code; empty when none.
std::string RegionName(const Context &ctx, std::string_view code);

}  // namespace quarnxml
