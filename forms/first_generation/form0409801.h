#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409801;
void QuarnToXml801(Context &ctx);
void XmlToQuarn801(Context &ctx);

}  // namespace quarnxml
