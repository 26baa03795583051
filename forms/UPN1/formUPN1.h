#pragma once

#include "core/form.h"

namespace quarnxml {

// Form UPN1 (key 1119).
extern const FormDescriptor kFormUPN1;

}  // namespace quarnxml
