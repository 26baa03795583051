/*
 * Declares the descriptor that ties form 0409709's versions to its conversions.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409709 {

extern const FormDescriptor kForm0409709;

}  // namespace quarnxml::form0409709
