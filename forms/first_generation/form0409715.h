#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409715;
void QuarnToXml715(Context &ctx);
void XmlToQuarn715(Context &ctx);

}  // namespace quarnxml
