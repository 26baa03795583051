// Reading attribute values out of attribute texts.
#pragma once

#include <string>
#include <string_view>

#include "core/context.h"
#include "core/text.h"

namespace quarnxml {

// The value of attribute `name` (given with its "=", sometimes with the
// opening quote too) in `text`: the trimmed text between the first two
// double quotes after the name. The name counts only where it starts the
// text or follows a byte of code 32 or less, 160 or 255; an occurrence inside
// a longer name is passed over for the next one. Empty when absent.
// Entity references are not decoded.
std::string ReadXmlAttribute(std::string_view text, std::string_view name);
// The same value as a view of `text`.
TextView ReadXmlAttributeView(std::string_view text, std::string_view name);
// As ReadXmlAttribute, "0" in place of an empty value.
std::string ReadXmlAttributeOrZero(std::string_view text, std::string_view name);

// Splits an attribute text at its double quotes into AttrPairs: name (with
// its "=") and value, trimmed, up to 100 pairs.
void SplitAttributePairs(Context &ctx, std::string_view text);
// The value of the last pair named exactly `name` ("ОтчДата="); empty when none.
std::string AttributePairValue(const Context &ctx, std::string_view name);

}  // namespace quarnxml
