#pragma once

#include "core/form.h"

namespace quarnxml {

// Keys 816 and 8161 share the entry; the identity follows the key.
extern const FormDescriptor kForm0409816;
void QuarnToXml816(Context &ctx);

}  // namespace quarnxml
