// The text-to-XML driver: the sixteen shared steps of every text-to-XML
// converter entry, with the form's differences taken from its descriptor.
#pragma once

#include <string_view>

#include "core/context.h"
#include "core/form.h"
#include "core/sections.h"

namespace quarnxml {

// Converts the Quarn report in InputLines into the form's XML in ResultText,
// and `behind`'s document after it from the same lines and header.
void RunQuarnToXml(Context &ctx, const FormDescriptor &form, const FormDescriptor *behind = nullptr);

// The section search of the bodies: the section of that name, sought only
// when FormCode holds the form's code letters, otherwise absent.
SectionBody FindFormSection(const Context &ctx, const FormDescriptor &form, std::string_view name,
                            int defaultStart = 100);

// Reads the form's period section into ReportKindOverride and
// PeriodicityOverride (the last line counts; both empty without one).
void ReadPeriodSection(Context &ctx, const FormDescriptor &form, std::string_view section);

}  // namespace quarnxml
