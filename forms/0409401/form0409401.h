/*
 * Declares one form descriptor for including sources to share.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409401 {

// Needs extern: a namespace-scope const otherwise has internal linkage.
extern const FormDescriptor kForm0409401;

}  // namespace quarnxml::form0409401
