#pragma once

#include "core/form.h"

namespace quarnxml::form0409703 {

extern const FormDescriptor kForm0409703;

}  // namespace quarnxml::form0409703
