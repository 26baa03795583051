#pragma once

#include "core/form.h"

namespace quarnxml::form0409155 {

// Form 0409155: the regular report (key 155) and the daily or irregular one
// (key 1551, contents form code "0409155D").
extern const FormDescriptor kForm0409155;
extern const FormDescriptor kForm0409155D;

}  // namespace quarnxml::form0409155
