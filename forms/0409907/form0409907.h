/*
 * Exposes form 0409907 as one constant descriptor, defined in form0409907.cpp with its versions.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409907 {

extern const FormDescriptor kForm0409907;

}  // namespace quarnxml::form0409907
