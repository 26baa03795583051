#pragma once

#include "core/form.h"

namespace quarnxml {

// Form AFL (key 51).
extern const FormDescriptor kFormAFL;

}  // namespace quarnxml
