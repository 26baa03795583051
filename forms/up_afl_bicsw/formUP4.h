#pragma once

#include "core/form.h"

namespace quarnxml {

// Form UP4, obligations planned (key 5559) and fulfilled (key 5560), and the
// older planned-obligations writer of key 4449, whose XML comes back as key
// 5559's.
extern const FormDescriptor kFormUP4A;
extern const FormDescriptor kFormUP4B;
extern const FormDescriptor kFormUP4Key4449;

}  // namespace quarnxml
