/*
 * Declares form 0409257's descriptor, whose definition gets external linkage from this
 * declaration.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409257 {

extern const FormDescriptor kForm0409257;

}  // namespace quarnxml::form0409257
