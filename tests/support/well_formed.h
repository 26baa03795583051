// A light check of the XML a conversion writes, for the tests that build
// unusual input: tags nest and close in order, and every attribute value
// stands in double quotes.
#pragma once

#include <string>
#include <string_view>

namespace quarnxml::test {

// Empty when the document is sound; otherwise what is wrong, first fault only.
std::string XmlFault(std::string_view xml);

}  // namespace quarnxml::test
