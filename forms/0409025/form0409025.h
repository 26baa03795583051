/*
 * Exposes the form as one descriptor, keeping its writers file-local.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409025 {

// The definition omits extern, so this declaration gives the const external linkage.
extern const FormDescriptor kForm0409025;

}  // namespace quarnxml::form0409025
