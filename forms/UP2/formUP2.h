#pragma once

#include "core/form.h"

namespace quarnxml::formup2 {

// Form UP2 (key 4444), both variants.
extern const FormDescriptor kFormUP2;

}  // namespace quarnxml::formup2
