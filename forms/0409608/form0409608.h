/*
 * Declares the descriptor through which key 608 is converted both ways.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409608 {

extern const FormDescriptor kForm0409608;

}  // namespace quarnxml::form0409608
