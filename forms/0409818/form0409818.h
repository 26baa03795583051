#pragma once

#include "core/form.h"

namespace quarnxml::form0409818 {

// Both variants, TM (consolidated) and WO (non-consolidated): the text report
// names the variant in its form code, the XML report in its root attributes;
// the XML-to-text conversion of the WO variant works under key 8181.
extern const FormDescriptor kForm0409818;

}  // namespace quarnxml::form0409818
