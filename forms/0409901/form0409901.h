/*
 * Declares the form 0409901 descriptor, whose versions and converters stay internal to
 * form0409901.cpp.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409901 {

extern const FormDescriptor kForm0409901;

}  // namespace quarnxml::form0409901
