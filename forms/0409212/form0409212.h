/*
 * Declares the descriptor driving form 0409212's conversion both ways.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409212 {

// Without `extern` here, the const definition would have internal linkage.
extern const FormDescriptor kForm0409212;

}  // namespace quarnxml::form0409212
