// Form 800I limited to section 5 of sub-form 805 (key 8005). Its two
// directions share no metadata version and no layout: text to XML writes
// Ф805_Р5_1 and Ф805_Р5_2 in the versions v1.0 to v2.0, XML to text reads
// the Данные8005 tables of version v0.1.
#pragma once

#include "core/form.h"

namespace quarnxml::form800i {

extern const FormDescriptor kForm8005;

}  // namespace quarnxml::form800i
