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

// What code page 866 writes for a character it lacks.
inline constexpr char kOemSubstitute = '?';

// windows-1251 to code page 866, one byte for one byte.
unsigned char AnsiToOemChar(unsigned char c);
std::string AnsiToOemText(std::string_view text);

// The Unicode code point of a windows-1251 byte; 0 for the one byte the code
// page leaves unused (0x98) and for the zero byte.
constexpr char32_t Cp1251CodePoint(unsigned char c) {
    // Bytes 0x80-0xBF; А-я (0xC0-0xFF) are U+0410-U+044F in order.
    constexpr char16_t kHighHalf[64] = {
        0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
        0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
        0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
        0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
        0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
        0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
        0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    };
    if (c < 0x80) return c;
    if (c >= 0xC0) return 0x0410 + (c - 0xC0);
    return kHighHalf[c - 0x80];
}

// The windows-1251 byte of a Unicode code point, -1 when it has none.
int CodePointToCp1251(char32_t u);

// windows-1251 <-> UTF-8. Characters without a place become "?".
std::string Cp1251ToUtf8(std::string_view text);
std::string Utf8ToCp1251(std::string_view text);
std::string Cp866ToUtf8(std::string_view text);
// Whether the text is UTF-8 and holds a character beyond ASCII: a text in
// windows-1251 with a letter in it almost never is.
bool IsUtf8BeyondAscii(std::string_view text);

}  // namespace quarnxml::platform
