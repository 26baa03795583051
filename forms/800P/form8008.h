// Variant 808БГ of form 800P (key 8008): sub-form 808 alone, the banking
// group's capital and risks.
#pragma once

#include "core/form.h"

namespace quarnxml::form800p {

extern const FormDescriptor kForm8008;

}  // namespace quarnxml::form800p
