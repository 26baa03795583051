#pragma once

#include "core/form.h"

namespace quarnxml::formup1 {

// Form UP1 (key 5555), both variants.
extern const FormDescriptor kFormUP1;

}  // namespace quarnxml::formup1
