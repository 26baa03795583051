/*
 * Exposes form 0409127 through its descriptor alone; the conversion functions stay file-local.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409127 {

extern const FormDescriptor kForm0409127;

}  // namespace quarnxml::form0409127
