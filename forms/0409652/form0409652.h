#pragma once

#include "core/form.h"

namespace quarnxml::form0409652 {

// Key 652 both ways; key 6521 (a daily or irregular report) XML to text.
extern const FormDescriptor kForm0409652;
extern const FormDescriptor kForm0409652D;

}  // namespace quarnxml::form0409652
