#pragma once

#include "core/form.h"

namespace quarnxml::formup3 {

// Form UP3, deals planned (key 3339) and deals done (key 3340).
extern const FormDescriptor kFormUP3A;
extern const FormDescriptor kFormUP3B;

}  // namespace quarnxml::formup3
