/*
 * Declares the form's descriptor; extern gives the const external linkage, so includers share one
 * object.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409410 {

extern const FormDescriptor kForm0409410;

}  // namespace quarnxml::form0409410
