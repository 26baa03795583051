// The XML-to-text driver: entry, wrapper (namespace check, body, assembly,
// checks again) and clean-up, shared by every XML-to-text converter entry.
#pragma once

#include <string_view>

#include "core/context.h"
#include "core/form.h"

namespace quarnxml {

// Converts the XML report in InputLines into the form's Quarn report in
// ResultText; a document of `behind`'s root that follows the report's own is
// passed over with all after it.
void RunXmlToQuarn(Context &ctx, const FormDescriptor &form, const FormDescriptor *behind = nullptr);

// How ReadNoDataSection writes a report's no-data lines.
struct NoDataSectionOptions {
    // Codes "0" and "1" carry the text after НетДанных too, as code "2" does.
    bool textForEveryCode = false;
    // When set ("F8000"): a report without НетДанных gets no no-data section,
    // and one with it gets first this section of one line, "Данные
    // отсутствуют" and the values "", "", "", "3", "1", "".
    std::string_view leadSection;
};

// What a no-data line carries of its explanation: its first 252
// characters, counted as the report holds them (a reference is one).
std::string NoDataExplanation(std::string_view text);

// The no-data section `section` ("F708_FTX4") with a line for the code
// (КодНепредставления) of the first НетДанных under the root element path
// `root`: the code, for code "2" the NoDataExplanation of its own text or,
// when it carries none, of the report's explanation (ExplanationOf), the
// code plus one, "1" and an empty value; no line for another code.
void ReadNoDataSection(Context &ctx, std::string_view root, std::string_view section,
                       const NoDataSectionOptions &options = {});

// Whether the report's root holds НетДанных, with or without attributes.
bool HoldsNoData(const Context &ctx);

// The namespace as the wrapper reads it from the root element's attributes,
// as `from` says.
std::string ReadRootNamespace(const Context &ctx, NamespaceFrom from = NamespaceFrom::Xmlns);

}  // namespace quarnxml
