// Variant 813БГ of form 800P (key 8013): sub-form 813 alone, the banking
// group's ratios.
#pragma once

#include "core/form.h"

namespace quarnxml::form800p {

extern const FormDescriptor kForm8013;

}  // namespace quarnxml::form800p
