#pragma once

#include <string>
#include <string_view>

#include "core/form.h"

namespace quarnxml::form0409250 {

extern const FormDescriptor kForm0409250;

// The region name of a territory code; empty when the region table has none.
std::string XmlToQuarn250_RegionName(const Context &ctx, std::string_view code);

}  // namespace quarnxml::form0409250
