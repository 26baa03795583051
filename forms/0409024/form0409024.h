#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409024;

}  // namespace quarnxml
