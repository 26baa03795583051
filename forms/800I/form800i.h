// Form 800I, a banking group's report (key 8002): sub-forms 801, 802, 803
// and 805 in both directions; its dispatch line puts the form 0409634
// document behind the form's own.
#pragma once

#include "core/form.h"

namespace quarnxml::form800i {

extern const FormDescriptor kForm800I;

}  // namespace quarnxml::form800i
