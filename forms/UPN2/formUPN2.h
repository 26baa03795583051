#pragma once

#include "core/form.h"

namespace quarnxml::formupn2 {

// Form UPN2 (key 2229).
extern const FormDescriptor kFormUPN2;

}  // namespace quarnxml::formupn2
