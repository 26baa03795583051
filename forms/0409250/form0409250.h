/*
 * Exposes form 0409250 through one constant descriptor.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409250 {

// With extern, all includers share one object.
extern const FormDescriptor kForm0409250;

}  // namespace quarnxml::form0409250
