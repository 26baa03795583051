/*
 * Exposes the descriptor of form 0409801 to code that includes it.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409801 {

extern const FormDescriptor kForm0409801;

}  // namespace quarnxml::form0409801
