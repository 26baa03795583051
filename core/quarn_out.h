// Writing the lines of a Quarn text report.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/context.h"

namespace quarnxml {

// Values each in double quotes, joined by commas: "a","b","c". Values are
// text as the XML holds it, entity references and all: a double quote inside
// one becomes "&quot;", so that it cannot end the value, and the assembler
// writes it as the text format's escaped quote.
std::string ValueLine(std::initializer_list<std::string_view> values);
std::string ValueLine(std::span<const std::string> values);
std::string ValueLine(std::span<const std::string_view> values);

// "BEGIN_FORM <name> FULL" and "END_FORM <name> <number>".
std::string BeginForm(std::string_view name);
std::string EndForm(std::string_view name, std::string_view number = "0");

}  // namespace quarnxml
