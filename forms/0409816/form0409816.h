#pragma once

#include "core/form.h"

namespace quarnxml::form0409816 {

// Keys 816 and 8161 differ in their no-data section; the identity follows the key.
extern const FormDescriptor kForm0409816;
extern const FormDescriptor kForm0409816S;

}  // namespace quarnxml::form0409816
