/*
 * Shares one descriptor, whose version table leads to both conversion directions.
 */
#pragma once

#include "core/form.h"

namespace quarnxml::form0409404 {

extern const FormDescriptor kForm0409404;

}  // namespace quarnxml::form0409404
