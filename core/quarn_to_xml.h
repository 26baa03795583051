// The text-to-XML driver: the sixteen shared steps of every text-to-XML
// converter entry, with the form's differences taken from its descriptor.
#pragma once

#include <string_view>

#include "core/context.h"
#include "core/form.h"
#include "core/sections.h"

namespace quarnxml {

// Converts the Quarn report in InputLines into the form's XML in ResultText.
void RunQuarnToXml(Context &ctx, const FormDescriptor &form);

// The driver's steps of one document, for a form that writes a second one
// behind its first (`afterRootEnd`) from the same lines and header: the
// version the contents record and report date give (refused as for the
// first document), and the document from its root start tag to the root's
// end tag.
const FormVersion &ChooseDocumentVersion(Context &ctx, const FormDescriptor &form);
void WriteDocument(Context &ctx, const FormDescriptor &form, const FormVersion &version, std::string_view rootTag);

// The section search of the bodies: the section of that name, sought only
// when FormCode holds the form's code letters, otherwise absent.
SectionBody FindFormSection(const Context &ctx, const FormDescriptor &form, std::string_view name,
                            int defaultStart = 100);

// Reads the form's period section into ReportKindOverride and
// PeriodicityOverride (the last line counts; both empty without one).
void ReadPeriodSection(Context &ctx, const FormDescriptor &form, std::string_view section);

}  // namespace quarnxml
