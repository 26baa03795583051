#pragma once

#include "core/form.h"

namespace quarnxml::form0409110 {

// Keys 110 ("K7"), 1101 ("KSK") and 1102 ("KDO").
extern const FormDescriptor kForm0409110;
extern const FormDescriptor kForm0409110SK;
extern const FormDescriptor kForm0409110DO;

}  // namespace quarnxml::form0409110
