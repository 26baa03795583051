/*
 * Exposes one descriptor, through whose version table the file-local writer and reader are
 * reached.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409714 {

extern const FormDescriptor kForm0409714;

}  // namespace quarnxml::form0409714
