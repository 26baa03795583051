#pragma once

#include "core/form.h"

namespace quarnxml {

// Form UP1 (key 5555), both variants.
extern const FormDescriptor kFormUP1;

}  // namespace quarnxml
