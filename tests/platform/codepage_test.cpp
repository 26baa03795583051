/*
 * Checks windows-1251 text handling: letter case, ordering, and conversion to the OEM page and
 * UTF-8. The Cyrillic in the tests must reach the program as windows-1251 bytes, so the first test
 * pins that down and the others rest on it.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quarnxml::platform {
namespace {

TEST(Literals, AreWindows1251Bytes) {
    EXPECT_EQ(std::string("Это не XML и не Quarn"),
              "\xDD\xF2\xEE \xED\xE5 XML \xE8 \xED\xE5 Quarn");
    // The literal is split because a hex escape takes in every hex digit after it: "\xD40409"
    // would be one escape too large for a char.
    EXPECT_EQ(std::string("<Ф0409"), "<\xD4" "0409");
}

TEST(LetterCase, CoversCyrillicAndLatin) {
    EXPECT_EQ(UpperCase("abc абвёя іїєґўђ"), "ABC АБВЁЯ ІЇЄҐЎЂ");
    EXPECT_EQ(LowerCase("XYZ ЭЮЯЁ ЉЊЋЏ"), "xyz эюяё љњћџ");
    EXPECT_EQ(UpperCase("1.-,«»№"), "1.-,«»№");
}

// Digits compare as characters, not as numbers, so "10" comes before "2".
TEST(CompareText, OrdersByClassThenLetter) {
    // Each line sorts before the next.
    const std::vector<std::string> ordered = {
        "", " ", "!", "-", "0", "10", "2", "9", "a", "B", "z", "а", "Б", "Г", "ґ",
        "Д", "Е", "ё", "Є", "Ж", "И", "і", "Я", "я1",
    };
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i)
        EXPECT_LT(CompareText(ordered[i], ordered[i + 1]), 0) << ordered[i] << " < " << ordered[i + 1];
    EXPECT_EQ(CompareText("Привет", "пРИВЕТ"), 0);
    EXPECT_TRUE(SameText("ЁЛКА", "ёлка"));
    // Ё is a letter of its own here, not a variant of Е.
    EXPECT_FALSE(SameText("ЕЛКА", "ёлка"));
    EXPECT_LT(CompareText("ab", "abc"), 0);
}

TEST(AnsiToOem, MapsEveryByteAsDecided) {
    struct Case {
        const char *ansi;
        const char *oem;
    } cases[] = {
        {"Aa1", "Aa1"},
        {"АЯаПпрЯя", "\x80\x9F\xA0\x8F\xAF\xE0\x9F\xEF"},
        {"Ёё", "\xF0\xF1"},
        {"«»„“”", "\"\"\"\"\""},
        {"‚‘’‹›", "'''<>"},
        {"–—¬\xAD…•±¦", "----.*+|"},
        {"ІіЈјЅѕ", "IiJjSs"},
        {"Ґґ", "\x83\xA3"},
        {"ЄєЇїЎў°·№¤\xA0", "\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xFA\xFC\xFD\xFF"},
        {"€‰§©®µ¶Ђђ", "?????????"},
    };
    for (const auto &c : cases) EXPECT_EQ(AnsiToOemText(c.ansi), c.oem) << c.ansi;
}

TEST(Utf8, RoundTripsWindows1251) {
    std::string all;
    // Zero is left out, and so is 0x98, to which windows-1251 assigns no character that could make
    // the round trip.
    for (int c = 1; c < 256; ++c)
        if (c != 0x98) all += static_cast<char>(c);
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
    EXPECT_EQ(Cp1251ToUtf8("Ф"), "\xD0\xA4");
    EXPECT_EQ(Utf8ToCp1251("\xE4\xB8\xAD"), "?");  // a character windows-1251 lacks
    EXPECT_EQ(Cp866ToUtf8(AnsiToOemText("Ёж")), "\xD0\x81\xD0\xB6");
}

}  // namespace
}  // namespace quarnxml::platform
