#pragma once

#include "core/form.h"

namespace quarnxml::form0409501 {

// Form 0409501: the credit organisation's deals with other credit
// organisations, by counterparty. Four variants, one per key: the report
// kinds "КО" (501) and "ПоТребТУ" (5011), planned deals (5012) and
// completed deals (5013). XML to text settles the variant from the root's
// ВидОтчета, whichever of them the dispatcher chose.
extern const FormDescriptor kForm0409501;
extern const FormDescriptor kForm0409501DD;
extern const FormDescriptor kForm0409501A;
extern const FormDescriptor kForm0409501B;

}  // namespace quarnxml::form0409501
