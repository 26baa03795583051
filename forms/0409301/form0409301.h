/*
 * Exposes the descriptor whose three namespace versions share two column layouts for both
 * directions.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409301 {

extern const FormDescriptor kForm0409301;

}  // namespace quarnxml::form0409301
