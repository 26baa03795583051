// Recognition of the input and the call of its form's converter.
#pragma once

#include <string_view>

#include "core/context.h"

namespace quarnxml {

// Decides what the text is (XML, Quarn text, neither), works out the form
// key and calls the converter entry of that key.
void DispatchReport(Context &ctx, std::string_view text);

}  // namespace quarnxml
