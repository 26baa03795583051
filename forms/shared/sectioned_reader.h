// XML to text of the forms whose data is one Quarn section beside their
// no-data section (0409709, 0409710, the UP forms).
#pragma once

#include <string_view>
#include <vector>

#include "core/form.h"
#include "forms/shared/shapes.h"

namespace quarnxml {

// The report's no-data mark: SodFields[15] "0" when the root holds
// НетДанных, else empty. Returns whether the report has data.
bool ReadNoDataMark(Context &ctx);

// The data lines of a report with data, read from the node table.
using SectionReader = std::vector<TextRow> (*)(const Context &ctx, const FormDescriptor &form);

// The no-data mark; `section` with the lines `read` gives when the report
// has data, with its BEGIN and END lines alone when it has none; then the
// form's no-data section with the code of its НетДанных.
void ReadSectionedReport(Context &ctx, const FormDescriptor &form, std::string_view section, SectionReader read);

}  // namespace quarnxml
