#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409257;
void QuarnToXml257(Context &ctx);
void XmlToQuarn257(Context &ctx);

}  // namespace quarnxml
