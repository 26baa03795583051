/*
 * Exposes form 0409126 to other code as one constant descriptor.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409126 {

extern const FormDescriptor kForm0409126;

}  // namespace quarnxml::form0409126
