#pragma once

#include "core/form.h"

namespace quarnxml::formafl {

// Form AFL (key 51).
extern const FormDescriptor kFormAFL;

}  // namespace quarnxml::formafl
