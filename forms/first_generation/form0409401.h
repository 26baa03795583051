#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409401;
void XmlToQuarn401(Context &ctx);

}  // namespace quarnxml
