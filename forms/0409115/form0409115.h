#pragma once

#include "core/form.h"

namespace quarnxml::form0409115 {

// Keys 115 ("KTD"), 1151 ("KEL") and 1152 ("KMN").
extern const FormDescriptor kForm0409115;
extern const FormDescriptor kForm0409115EL;
extern const FormDescriptor kForm0409115MN;

}  // namespace quarnxml::form0409115
