// windows-1251 character services: letter case, collation, the OEM code page
// (866) and UTF-8 for the host's messages and the test fixtures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarnxml::platform {

unsigned char UpperChar(unsigned char c);
unsigned char LowerChar(unsigned char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// Case-insensitive comparison of whole texts by windows-1251 letters, in this
// order of classes: control characters and blank, punctuation and symbols (by
// byte), digits, Latin letters, Cyrillic letters (Russian alphabet order, the
// other Cyrillic letters right after their base letter); a shorter text comes
// before a longer one with the same start. Returns <0, 0 or >0.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// The weight CompareText gives one byte; equal weights mean equal ignoring case.
std::uint16_t SortWeight(unsigned char c);
// The same for every byte, as a table.
const std::array<std::uint16_t, 256> &SortWeights();

// windows-1251 to code page 866, one byte for one byte.
unsigned char AnsiToOemChar(unsigned char c);
std::string AnsiToOemText(std::string_view text);

// The Unicode code point of a windows-1251 byte; U+FFFD for the one byte
// windows-1251 leaves unassigned.
char32_t Cp1251ToCodePoint(unsigned char c);
// The windows-1251 byte of a Unicode code point, -1 when it has none.
int CodePointToCp1251(char32_t u);

// windows-1251 <-> UTF-8. Characters without a place become "?".
std::string Cp1251ToUtf8(std::string_view text);
std::string Utf8ToCp1251(std::string_view text);
std::string Cp866ToUtf8(std::string_view text);

}  // namespace quarnxml::platform
