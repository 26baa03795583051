/*
 * Exposes the descriptor alone; the versions and kind rules it refers to stay file-local.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409715 {

extern const FormDescriptor kForm0409715;

}  // namespace quarnxml::form0409715
