#pragma once

#include "core/form.h"

namespace quarnxml::form0409123 {

// Keys 123 ("KLN"), 1231 ("KAN") and 1232 ("KSP").
extern const FormDescriptor kForm0409123;
extern const FormDescriptor kForm0409123AN;
extern const FormDescriptor kForm0409123SP;

}  // namespace quarnxml::form0409123
