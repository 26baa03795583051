#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409714;
void QuarnToXml714(Context &ctx);
void XmlToQuarn714(Context &ctx);

}  // namespace quarnxml
