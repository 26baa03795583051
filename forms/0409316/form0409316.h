#pragma once

#include "core/form.h"

namespace quarnxml::form0409316 {

// Variant 3161 ("KVI", section 1) and variant 3162 ("KKN", sections 2 to 4);
// text to XML only.
extern const FormDescriptor kForm0409316;
extern const FormDescriptor kForm0409316KN;

}  // namespace quarnxml::form0409316
