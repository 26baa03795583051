/*
 * Makes the descriptor and two functions taking the conversion context available elsewhere.
 */
#pragma once

#include "core/form.h"

namespace quarnxml {

extern const FormDescriptor kForm0409024;
void QuarnToXml24(Context &ctx);
void XmlToQuarn24(Context &ctx);

}  // namespace quarnxml
