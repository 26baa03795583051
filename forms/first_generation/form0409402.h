#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409402;
void QuarnToXml402(Context &ctx);
void XmlToQuarn402(Context &ctx);

}  // namespace quarnxml
