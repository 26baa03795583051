#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409709;

}  // namespace quarnxml
