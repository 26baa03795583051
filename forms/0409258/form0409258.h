/*
 * Declares form 0409258's descriptor; without extern here its const definition would stay
 * file-local.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409258 {

extern const FormDescriptor kForm0409258;

}  // namespace quarnxml::form0409258
