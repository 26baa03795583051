#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409708;
void QuarnToXml708(Context &ctx);
void XmlToQuarn708(Context &ctx);

}  // namespace quarnxml
