#pragma once

#include "core/form.h"

namespace quarnxml {

// Form 0409354: the measures of a credit organisation's financial recovery.
extern const FormDescriptor kForm0409354;

}  // namespace quarnxml
