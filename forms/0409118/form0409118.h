#pragma once

#include "core/form.h"

namespace quarnxml::form0409118 {

// Keys 118 (UD, "KUD"), 1181 (KO, "KKO") and 1182 (FL, "KFL").
extern const FormDescriptor kForm0409118;
extern const FormDescriptor kForm0409118KO;
extern const FormDescriptor kForm0409118FL;

}  // namespace quarnxml::form0409118
