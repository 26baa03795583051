#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409404;
void QuarnToXml404(Context &ctx);
void XmlToQuarn404(Context &ctx);

}  // namespace quarnxml
