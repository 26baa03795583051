#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409817;
void QuarnToXml817(Context &ctx);

}  // namespace quarnxml
