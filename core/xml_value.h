// Values as an XML report holds them, and as they travel through a
// conversion.
//
// A value read from an XML report travels in its escaped text, in one
// canonical spelling for one content: "&amp;", "&lt;" and "&quot;" for the three
// characters that need it, "&#N;" (decimal) for a tab, a line break and a
// character windows-1251 lacks, every other character as itself. So two
// values are equal when what they stand for is, whatever quotes or
// references the XML wrote them with, and a cut counts each reference as
// the one character it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text.h"

namespace quarnxml {

// The namespace the prefix "xml" is bound to, declared or not.
inline constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

// The reference at the start of `s` (which begins with "&"): the character
// it stands for and its length, "&" and ";" included. Named references are
// the five of XML ("lt", "gt", "amp", "apos", "quot"), in any letter case
// when `anyCase`. False when no complete reference stands there.
bool ReadReference(std::string_view s, char32_t &character, std::size_t &length, bool anyCase = false);

// An attribute value or an element's text as the XML holds it (a raw `"`
// may stand in either) in the canonical spelling, into `out`; false, `out`
// untouched, when it is spelled so already.
bool CanonicalXmlText(std::string_view text, std::string &out);
// The text in its canonical spelling.
std::string CanonicalXmlText(std::string_view text);
// The same for raw characters (a CDATA section's): appended to `out`.
void AppendCanonical(std::string &out, std::string_view raw);
// An attribute value as XML gives it, in the canonical spelling: as
// CanonicalXmlText, and each literal tab, CR and LF a blank.
bool CanonicalAttributeValue(std::string_view value, std::string &out);

// An attribute value trimmed as every reader trims it: of the characters of
// code 32 or less at either end, those a reference stands for ("&#9;",
// "&#10;", "&#13;") too, for XML gives a reference as its character.
std::string_view TrimReferencedBlanks(std::string_view trimmed);
inline std::string_view TrimValue(std::string_view value) {
    value = TrimView(value);
    return !value.empty() && (value.front() == '&' || value.back() == ';') ? TrimReferencedBlanks(value) : value;
}

// The characters of escaped text, each reference counting as one.
std::size_t CharacterCount(std::string_view escaped);
// `count` characters of escaped text from character `start` (1-based), each
// reference counting as one; clamped as Copy is.
std::string CopyCharacters(std::string_view escaped, long long start, long long count);

// Escaped text cut into two values: its first `head` characters and the
// `tail` characters after them (all the rest for 0), as CopyCharacters
// counts them. A SWIFT code goes to the text report as 8 and 3.
struct CharacterSplit {
    std::string head, tail;
};
CharacterSplit SplitCharacters(std::string_view escaped, int head, int tail = 0);

// name="value" for an XML tag or attribute text, the value in its canonical spelling:
// a double quote in it (one of a single-quoted value) as "&quot;", so that
// the value stays one attribute.
void AppendXmlAttribute(std::string &out, std::string_view name, std::string_view value);

}  // namespace quarnxml
