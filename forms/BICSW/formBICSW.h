#pragma once

#include "core/form.h"

namespace quarnxml::formbicsw {

// The BICSW directory (key 29393).
extern const FormDescriptor kFormBICSW;

}  // namespace quarnxml::formbicsw
