// The form 0409634 document that text to XML writes behind form 800I's (key
// 8002), from the same lines and header.
#pragma once

#include "core/form.h"

namespace quarnxml::form800i {

extern const FormDescriptor kForm0409634;

}  // namespace quarnxml::form800i
