#pragma once

#include "core/form.h"

namespace quarnxml::formup5b {

// Form UP5B (key 4450).
extern const FormDescriptor kFormUP5B;

}  // namespace quarnxml::formup5b
