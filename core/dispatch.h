// Recognition of the input and the call of its form's converter.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"

namespace quarnxml {

// Decides what the text is (XML, Quarn text, neither), works out the form
// key and calls the converter entry of that key. The text is the input
// without its comments; the CR LF that ends every input is not part of it.
void DispatchReport(Context &ctx, std::string_view text);

// One row of the form code table: a form variant's Quarn form code with the
// first letter K, F and G (G, F and G for a form known by those two only),
// and its form number (its key, of three digits at the least).
struct FormCodeRow {
    std::string_view kCode;
    std::string fCode;
    std::string gCode;
    std::string number;
};

// The rows, in table order.
std::vector<FormCodeRow> FormCodeRows();

// Every form number of the form code table, each followed by a blank, in
// table order: the list the refusal of an unknown XML form names.
std::string FormNumberList();

// The form key of a Quarn text report, from its form code at characters 14
// to 16; 0 when no row carries the code. Sets FormKey.
std::int32_t RecognizeQuarnKey(Context &ctx, std::string_view text);

// The form key of an XML report, from its root element, report kind,
// periodicity and form code; 0 when no rule gives one. Sets FormKey.
std::int32_t RecognizeXmlKey(Context &ctx, std::string_view text);

}  // namespace quarnxml
