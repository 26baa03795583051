/*
 * Declares the descriptor that ties form 0409708's versions to its conversions.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409708 {

extern const FormDescriptor kForm0409708;

}  // namespace quarnxml::form0409708
