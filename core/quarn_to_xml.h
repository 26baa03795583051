// The text-to-XML driver: the sixteen shared steps of every text-to-XML
// converter entry, with the form's differences taken from its descriptor.
#pragma once

#include <string_view>

#include "core/context.h"
#include "core/form.h"

namespace quarnxml {

// Converts the Quarn report in InputLines into the form's XML in ResultText.
void RunQuarnToXml(Context &ctx, const FormDescriptor &form);

// The section search of the bodies: sought only when FormCode holds the
// form's code letters, otherwise the section is absent. Returns whether the
// section has body lines.
bool FindFormSection(Context &ctx, const FormDescriptor &form, std::string_view begin, std::string_view end,
                     int defaultStart = 100);

// The merge of a no-data section into the FTX section that leaves the
// report's no-data mark alone.
void MergeFtx4Inline(Context &ctx, std::string_view section);
// The no-data element from the form's own no-data section: the code of its
// only line, or an empty code.
void WriteNoDataInline(Context &ctx, const FormDescriptor &form);

// Reads the form's period section into ReportKindOverride and
// PeriodicityOverride (the last line counts; both empty without one).
void ReadPeriodSection(Context &ctx, const FormDescriptor &form, std::string_view section);

// The scratch files every text-to-XML conversion clears at its end.
void DeleteTextToXmlScratchFiles(Context &ctx);

}  // namespace quarnxml
