#pragma once

#include "core/form.h"

namespace quarnxml {

// Form 0409639 (key 639), the credit organisation's internal control.
extern const FormDescriptor kForm0409639;

// The bodies of its metadata versions, each reading the form's sections
// from the node table into WorkList5.
void XmlToQuarn639_ReadV0_2_4_5(Context &ctx, const FormDescriptor &form, const FormVersion &);
void XmlToQuarn639_ReadV0_2_4(Context &ctx, const FormDescriptor &form, const FormVersion &);
void XmlToQuarn639_ReadV0_1_4(Context &ctx, const FormDescriptor &form, const FormVersion &);

// The data writers of its metadata versions: the content of Данные639.
void QuarnToXml639_WriteV0_2_4_5(Context &ctx, const FormDescriptor &form, const FormVersion &);
void QuarnToXml639_WriteV0_2_4(Context &ctx, const FormDescriptor &form, const FormVersion &);
void QuarnToXml639_WriteV0_1_4(Context &ctx, const FormDescriptor &form, const FormVersion &);

}  // namespace quarnxml
