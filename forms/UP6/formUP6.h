#pragma once

#include "core/form.h"

namespace quarnxml::formup6 {

// Form UP6 (key 6666).
extern const FormDescriptor kFormUP6;

}  // namespace quarnxml::formup6
