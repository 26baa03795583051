// Helpers for conversions in both directions.
#pragma once

#include <string>
#include <string_view>

namespace quarnxml::test {

// A Quarn result (code page 866) as the windows-1251 text the other direction reads.
std::string OemToAnsi(std::string_view text);
// The text between the first `open` and the first `close` after it, both included; empty when absent.
std::string Between(std::string_view text, std::string_view open, std::string_view close);
// Every line of `text` that contains `part`, joined with "\n".
std::string LinesWith(std::string_view text, std::string_view part);

}  // namespace quarnxml::test

namespace quarnxml::test {
// The text with the first occurrence of `from` replaced by `to`.
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);
}  // namespace quarnxml::test
