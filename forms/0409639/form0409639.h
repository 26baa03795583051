#pragma once

#include "core/form.h"

namespace quarnxml::form0409639 {

// Form 0409639 (key 639), the credit organisation's internal control.
extern const FormDescriptor kForm0409639;

// The bodies of every metadata version, over the version's layout
// (Version): the reader of the form's sections from the node table into
// WorkList5, and the writer of the content of Данные639.
void ReadData(Context &ctx, const FormDescriptor &form, const FormVersion &version);
void WriteData(Context &ctx, const FormDescriptor &form, const FormVersion &version);

}  // namespace quarnxml::form0409639
