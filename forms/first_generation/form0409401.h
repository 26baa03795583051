#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409401;
void QuarnToXml401(Context &ctx);
void XmlToQuarn401(Context &ctx);

}  // namespace quarnxml
