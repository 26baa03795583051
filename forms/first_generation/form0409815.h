#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409815;
void QuarnToXml815(Context &ctx);
void XmlToQuarn815(Context &ctx);

}  // namespace quarnxml
