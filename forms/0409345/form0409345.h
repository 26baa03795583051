#pragma once

#include "core/form.h"

namespace quarnxml::form0409345 {

// Form 0409345: balances of 25 fixed accounts per date, and reference counts.
extern const FormDescriptor kForm0409345;

}  // namespace quarnxml::form0409345
