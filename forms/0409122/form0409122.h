#pragma once

#include "core/form.h"

namespace quarnxml::form0409122 {

// Form 0409122: a credit organisation's liquidity cover ratio, per currency.
extern const FormDescriptor kForm0409122;

}  // namespace quarnxml::form0409122
