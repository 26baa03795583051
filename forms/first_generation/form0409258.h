#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409258;
void QuarnToXml258(Context &ctx);
void XmlToQuarn258(Context &ctx);

}  // namespace quarnxml
