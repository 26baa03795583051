#pragma once

#include "core/form.h"

namespace quarnxml::form0409157 {

// Keys 157 ("KRE") and 1571 ("KEM").
extern const FormDescriptor kForm0409157;
extern const FormDescriptor kForm0409157EM;

}  // namespace quarnxml::form0409157
