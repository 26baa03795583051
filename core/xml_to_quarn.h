// The XML-to-text driver: entry, wrapper (namespace check, body, assembly,
// checks again) and clean-up, shared by every XML-to-text converter entry.
#pragma once

#include <string_view>

#include "core/context.h"
#include "core/form.h"

namespace quarnxml {

// Converts the XML report in InputLines into the form's Quarn report in ResultText.
void RunXmlToQuarn(Context &ctx, const FormDescriptor &form);

// The namespace as the wrapper reads it: the first quoted value of the
// attribute text of the last record whose path is the root element.
std::string ReadRootNamespace(const Context &ctx);

}  // namespace quarnxml
