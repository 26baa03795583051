/*
 * Makes the form 0409906 descriptor visible to other code; its version table stays internal.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409906 {

extern const FormDescriptor kForm0409906;

}  // namespace quarnxml::form0409906
