/*
 * Declares the descriptor that leads to form 0409908's writer and reader, themselves internal.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409908 {

extern const FormDescriptor kForm0409908;

}  // namespace quarnxml::form0409908
