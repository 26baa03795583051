#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409801;
void XmlToQuarn801(Context &ctx);

}  // namespace quarnxml
