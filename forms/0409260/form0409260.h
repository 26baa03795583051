/*
 * Lets including code use the form's constant descriptor without seeing its definition.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409260 {

extern const FormDescriptor kForm0409260;

}  // namespace quarnxml::form0409260
