#pragma once

#include "core/form.h"

namespace quarnxml::formup4 {

// Form UP4, obligations planned (key 5559) and fulfilled (key 5560), and
// form UP5A (key 4449): the older planned-obligations writer, whose XML
// comes back as key 5559's, and the reader of an XML report of form code
// "UP5A".
extern const FormDescriptor kFormUP4A;
extern const FormDescriptor kFormUP4B;
extern const FormDescriptor kFormUP5A;

}  // namespace quarnxml::formup4
