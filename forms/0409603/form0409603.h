#pragma once

#include "core/form.h"

namespace quarnxml::form0409603 {

// One descriptor per key: 603 (КО, НКО), 6031 (ПоТребТУ), 6032 (planned
// deals) and 6033 (completed deals).
extern const FormDescriptor kForm0409603;
extern const FormDescriptor kForm0409603D;
extern const FormDescriptor kForm0409603A;
extern const FormDescriptor kForm0409603B;

}  // namespace quarnxml::form0409603
