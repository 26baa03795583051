// Numbers read from report texts.
#pragma once

#include <cstdint>
#include <string_view>

namespace quarnxml {

// Leading blanks, an optional sign, then decimal digits or a hexadecimal
// number after "$", "x", "X", "0x" or "0X"; nothing may follow and the value
// must fit 32 bits. Returns false for anything else.
bool TryStrToInt(std::string_view text, std::int32_t &value);
// TryStrToInt, failing as a refusal with "Ошибка преобразования строки <text> в число" ("-1").
std::int32_t StrToIntChecked(std::string_view text);
// TryStrToInt, failing with "'<text>' is not a valid integer value" ("-2222").
std::int32_t StrToInt(std::string_view text);

// False for a blank text and for exactly "0", "-0", "0.00" or "-0.00"
// (trimmed); true for anything else, numbers or not.
bool IsNonZeroNumber(std::string_view text);
// True when the trimmed text is a decimal number with "." as separator and
// an optional exponent; never fails.
bool IsFloatText(std::string_view text);

}  // namespace quarnxml
