#pragma once

#include "core/form.h"

namespace quarnxml::form0409707 {

// Without extern a namespace-scope const would have internal linkage and stay private to its
// source file.
extern const FormDescriptor kForm0409707;

}  // namespace quarnxml::form0409707
