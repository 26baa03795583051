#pragma once

#include "core/form.h"

namespace quarnxml {

// Form UPN2 (key 2229).
extern const FormDescriptor kFormUPN2;

}  // namespace quarnxml
