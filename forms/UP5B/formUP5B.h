#pragma once

#include "core/form.h"

namespace quarnxml {

// Form UP5B (key 4450).
extern const FormDescriptor kFormUP5B;

}  // namespace quarnxml
