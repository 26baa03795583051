#pragma once

#include "core/form.h"

namespace quarnxml::form0409815 {

// The consolidated variant (key 815) and the other (key 8151).
extern const FormDescriptor kForm0409815;
extern const FormDescriptor kForm0409815S;

}  // namespace quarnxml::form0409815
