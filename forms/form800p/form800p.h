// Form 800P, a banking group's report of sub-forms 806, 807, 808, 810, 813
// and 814 with its publication details.
#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm800P;

}  // namespace quarnxml
