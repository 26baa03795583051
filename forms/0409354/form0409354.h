#pragma once

#include "core/form.h"

namespace quarnxml::form0409354 {

// Form 0409354: the measures of a credit organisation's financial recovery.
extern const FormDescriptor kForm0409354;

}  // namespace quarnxml::form0409354
