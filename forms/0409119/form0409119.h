/*
 * Shares the one descriptor that holds form 0409119's conversions both ways.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409119 {

extern const FormDescriptor kForm0409119;

}  // namespace quarnxml::form0409119
