/*
 * Declares the descriptor through which 0409202 reports are converted both ways.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409202 {

extern const FormDescriptor kForm0409202;

}  // namespace quarnxml::form0409202
