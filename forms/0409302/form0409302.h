/*
 * Exposes the descriptor whose two versions share one writer, which picks layouts by report date.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409302 {

extern const FormDescriptor kForm0409302;

}  // namespace quarnxml::form0409302
