// Text pieces the frame writers share.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/text.h"
#include "core/xml_value.h"

namespace quarnxml {

// An attribute as the frame writes it on a line of its own: a blank, the
// name, "=" and the value in double quotes. The header pass leaves no double
// quote in a value; one that came through anyway is written as "&quot;" so
// the value stays one attribute.
inline std::string AttrLine(std::string_view name, std::string_view value) {
    std::string line = " ";
    AppendXmlAttribute(line, name, value);
    return line;
}

// Whether the text is one of the listed texts.
inline bool IsOneOf(std::string_view text, std::span<const std::string_view> list) {
    for (std::string_view s : list)
        if (s == text) return true;
    return false;
}

}  // namespace quarnxml
