/*
 * Makes the constant descriptor of form 0409706 available to other source files.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409706 {

extern const FormDescriptor kForm0409706;

}  // namespace quarnxml::form0409706
