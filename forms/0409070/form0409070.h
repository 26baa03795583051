/*
 * Exposes one descriptor carrying both versions' layouts, writers and readers.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409070 {

extern const FormDescriptor kForm0409070;

}  // namespace quarnxml::form0409070
