#pragma once

#include "core/form.h"

namespace quarnxml::formupn1 {

// Form UPN1 (key 1119).
extern const FormDescriptor kFormUPN1;

}  // namespace quarnxml::formupn1
