#pragma once

#include "core/form.h"

namespace quarnxml::form0409117 {

// The six variants of form 0409117, the loans of a credit organisation:
// the regular report (key 117, code KSI), the report on request (1171, KXK),
// the banking group's (1172, KKR) and the irregular reports on deals planned
// (1173, KNJ), on deals made (1174, KOJ) and on borrowers that are not credit
// organisations (1175, KBK).
extern const FormDescriptor kForm0409117;
extern const FormDescriptor kForm0409117XK;
extern const FormDescriptor kForm0409117KR;
extern const FormDescriptor kForm0409117NJ;
extern const FormDescriptor kForm0409117OJ;
extern const FormDescriptor kForm0409117BK;

}  // namespace quarnxml::form0409117
