/*
 * Declares form 0409251's descriptor; extern makes every includer share one object.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409251 {

extern const FormDescriptor kForm0409251;

}  // namespace quarnxml::form0409251
