/*
 * Exposes the form only as a descriptor; its tables and converters stay file-local.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409406 {

extern const FormDescriptor kForm0409406;

}  // namespace quarnxml::form0409406
