// The XML-to-text body of form 0409708, which forms 0409024, 0409257,
// 0409258, 0409401, 0409715 and 0409801 (and, licences only, 0409714) run
// too: it reads the element structure of form 0409708 under the form's own
// number (controllers, licences and organisations, workers with their
// certificates and functions, staff, the no-data element) and writes the
// sections "F<nnn>_01", "F<nnn>_02", "F<nnn>" and "F<nnn>_FTX4" into
// WorkList5. All of them but 0409708 and 0409401 add their own sections.
#pragma once

#include <string_view>

#include "core/form.h"
#include "core/xml_to_quarn.h"

namespace quarnxml {

void ReadSpecialistsTemplate(Context &ctx, const FormDescriptor &form, const FormVersion &);

// The same in parts, for a form that reads sections of its own before its
// no-data section: the template's data sections into a cleared WorkList5
// (all of them, or licences and organisations only), then the no-data section.
void ReadSpecialistSections(Context &ctx, const FormDescriptor &form);
void ReadLicenceSections(Context &ctx, const FormDescriptor &form);
void ReadFormNoDataSection(Context &ctx, const FormDescriptor &form);

}  // namespace quarnxml
