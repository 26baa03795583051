// Recognition of the input and the call of its form's converter.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/context.h"

namespace quarnxml {

// Decides what the text is (XML, Quarn text, neither), works out the form
// key and calls the converter entry of that key. The text is the input
// without its comments; the CR LF that ends every input is not part of it.
void DispatchReport(Context &ctx, std::string_view text);

// Fills FormCodeTable (102 rows), FormCodeCount and FormNumberList afresh.
void BuildFormCodeTable(Context &ctx);

// The form key of a Quarn text report, from its form code at characters 14
// to 16; 0 when no row carries the code. Sets FormKey and empties
// FormNumberList.
std::int32_t RecognizeQuarnKey(Context &ctx, std::string_view text);

// The form key of an XML report, from its root element, report kind,
// periodicity and form code; 0 when no rule gives one. Sets FormKey.
std::int32_t RecognizeXmlKey(Context &ctx, std::string_view text);

}  // namespace quarnxml
