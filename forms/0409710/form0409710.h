/*
 * Declares one form descriptor; `extern` gives the const object external linkage.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409710 {

extern const FormDescriptor kForm0409710;

}  // namespace quarnxml::form0409710
