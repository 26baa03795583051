#pragma once

#include "core/form.h"

namespace quarnxml {

// The consolidated variant (key 815) and the other (key 8151).
extern const FormDescriptor kForm0409815;
extern const FormDescriptor kForm0409815S;

}  // namespace quarnxml
