/*
 * Declares one constant form descriptor for includers to refer to; defines nothing itself.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409402 {

extern const FormDescriptor kForm0409402;

}  // namespace quarnxml::form0409402
