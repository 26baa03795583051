// New random identifiers.
#pragma once

#include <string>

namespace quarnxml::platform {

// A new random (version 4) GUID as 36 characters: groups of 8, 4, 4, 4 and 12
// upper-case hexadecimal digits joined by "-", without braces.
std::string NewGuidText();

}  // namespace quarnxml::platform
