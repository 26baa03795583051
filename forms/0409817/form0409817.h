/*
 * Exposes the descriptor of form 0409817; its converter stays private to the source file.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409817 {

extern const FormDescriptor kForm0409817;

}  // namespace quarnxml::form0409817
