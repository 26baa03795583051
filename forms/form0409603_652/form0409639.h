#pragma once

#include "core/form.h"

namespace quarnxml {

// Form 0409639 (key 639), the credit organisation's internal control.
extern const FormDescriptor kForm0409639;

// The bodies of every metadata version, over the version's layout
// (form639::Version639): the reader of the form's sections from the node
// table into WorkList5, and the writer of the content of Данные639.
void XmlToQuarn639_Read(Context &ctx, const FormDescriptor &form, const FormVersion &version);
void QuarnToXml639_Write(Context &ctx, const FormDescriptor &form, const FormVersion &version);

}  // namespace quarnxml
