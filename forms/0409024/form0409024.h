/*
 * Declares the form's descriptor, one constant object shared by its includers.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409024 {

extern const FormDescriptor kForm0409024;

}  // namespace quarnxml::form0409024
