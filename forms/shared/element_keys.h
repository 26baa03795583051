// Keys of elements read as XML-to-text readers need them: each element's
// own, never one of the element before it.
#pragma once

#include <string>
#include <string_view>

#include "core/node_table.h"

namespace quarnxml {

// The value of attribute `attribute` (its name alone) of element `e`, named
// `element`; one the element does not carry is refused ("-1") with both
// names. For a key the text-to-XML direction always writes with a value.
std::string RequiredKey(const ElementAt &e, std::string_view element, std::string_view attribute);

}  // namespace quarnxml
