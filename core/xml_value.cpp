/*
 * Values stay as byte strings in escaped form here, and a character is either one byte or a
 * complete reference. ReadReference is the parser the rest leans on: the canonical rewrite, the
 * trimming of blanks written as references, and the counting and cutting all ask it where a
 * reference ends. The rewrite scans first and builds a new string only when the scan finds
 * something to respell. The functions share no state beyond a constant table of names.
 */
#include "core/xml_value.h"

#include <algorithm>

#include "core/text.h"
#include "platform/codepage.h"

namespace quarnxml {
namespace {

struct NamedReference {
    std::string_view name;
    char32_t character;
};
constexpr NamedReference kNamed[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};

// Only `text` is folded, so with `anyCase` the `name` must already be in lower case, as the names
// in kNamed are.
bool SameName(std::string_view text, std::string_view name, bool anyCase) {
    if (text.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((anyCase ? platform::LowerChar(c) : c) != static_cast<unsigned char>(name[i])) return false;
    }
    return true;
}

// How a character of the content is spelled canonically: itself, or the
// reference written into `ref`.
bool SpelledAsReference(char32_t c, std::string &ref) {
    // These three have to be caught before the code page test below, which could otherwise let
    // them through as plain bytes.
    switch (c) {
        case '&': ref = "&amp;"; return true;
        case '<': ref = "&lt;"; return true;
        case '"': ref = "&quot;"; return true;
        default: break;
    }
    // Control characters skip the code page lookup and get a decimal reference, so "&#x9;" becomes
    // "&#9;". False is returned only when the character has a windows-1251 byte, and Canonical
    // relies on that.
    const int b = c < 32 ? -1 : platform::CodePointToCp1251(c);
    if (b >= 0 && !XmlCannotCarry(static_cast<unsigned char>(b))) return false;
    ref = "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
    return true;
}

// Whether the reference at the start of `s` is spelled canonically.
bool IsCanonicalReference(std::string_view s) {
    // Numeric references do not count, so a text holding "&#9;" takes the full rewrite, which
    // spells it "&#9;" again.
    return s.starts_with("&amp;") || s.starts_with("&lt;") || s.starts_with("&quot;");
}

}  // namespace

bool ReadReference(std::string_view s, char32_t &character, std::size_t &length, bool anyCase) {
    constexpr std::size_t kLongest = 12;  // "&#x0010FFFF;"
    const std::size_t semi = s.substr(0, kLongest).find(';');
    // A position below 2 means "&;", so `ref` has at least one character from here on.
    if (s.empty() || s[0] != '&' || semi == std::string_view::npos || semi < 2) return false;
    const std::string_view ref = s.substr(1, semi - 1);
    // Set before the name or digits are checked, so `length` means something only when the result
    // is true.
    length = semi + 1;
    if (ref[0] != '#') {
        for (const NamedReference &n : kNamed)
            if (SameName(ref, n.name, anyCase)) {
                character = n.character;
                return true;
            }
        return false;
    }
    const bool hex = ref.size() > 1 && (ref[1] == 'x' || (anyCase && ref[1] == 'X'));
    const std::string_view digits = ref.substr(hex ? 2 : 1);
    if (digits.empty()) return false;
    char32_t value = 0;
    for (const char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        // Cannot overflow: the 12-byte window leaves room for at most 8 hex or 9 decimal digits.
        // For "&#x41;" the value goes 4, then 4 * 16 + 1 = 65.
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(d);
    }
    if (value > 0x10FFFF) return false;
    character = value;
    return true;
}

namespace {

bool IsLineBlank(char c) { return c == '\t' || c == '\r' || c == '\n'; }

// The canonical spelling of `text`, literal tabs, CRs and LFs as blanks
// when `normalized` (an attribute value).
bool Canonical(std::string_view text, std::string &out, bool normalized) {
    // Nearly every value is canonical already: one scan tells.
    bool canonical = text.find('"') == std::string_view::npos;
    for (std::size_t amp = text.find('&'); canonical && amp != std::string_view::npos; amp = text.find('&', amp + 1))
        canonical = IsCanonicalReference(text.substr(amp));
    if (canonical && normalized) canonical = std::none_of(text.begin(), text.end(), [](char c) { return IsLineBlank(c); });
    if (canonical) return false;
    std::string s, ref;
    s.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        char32_t character;
        std::size_t length;
        // Tests the raw byte before references are read, so a literal tab turns into a blank while
        // one written "&#9;" remains a reference.
        if (normalized && IsLineBlank(c)) {
            s += ' ';
        } else if (c == '"') {
            s += "&quot;";
        } else if (c == '&' && ReadReference(text.substr(i), character, length)) {
            if (SpelledAsReference(character, ref)) s += ref;
            else s += static_cast<char>(platform::CodePointToCp1251(character));
            // Steps over the whole reference, the loop adding the last one. What it stood for is
            // not read again, so "&amp;lt;" stays as it is and does not turn into "&lt;".
            i += length - 1;
        } else {
            s += c;  // an "&" that opens no reference stays as it came
        }
    }
    // `text` is no longer needed at this point, so it may view the string in `out`.
    out = std::move(s);
    return true;
}

}  // namespace

bool CanonicalXmlText(std::string_view text, std::string &out) { return Canonical(text, out, false); }

bool CanonicalAttributeValue(std::string_view value, std::string &out) { return Canonical(value, out, true); }

// `trimmed` as TrimView leaves it.
std::string_view TrimReferencedBlanks(std::string_view value) {
    constexpr std::size_t kLongest = 12;  // of a reference: "&#x0010FFFF;"
    // Each turn drops one reference from one end, then trims plain blanks that it uncovered: "A
    // &#10;" becomes "A ", then "A".
    for (;; value = TrimView(value)) {
        char32_t c;
        std::size_t length;
        if (value.starts_with('&') && ReadReference(value, c, length) && c <= 32) {
            value.remove_prefix(length);
            continue;
        }
        if (!value.ends_with(';')) return value;
        const std::size_t from = value.size() > kLongest ? value.size() - kLongest : 0;
        const std::size_t amp = value.rfind('&', value.size() - 1);
        // The reference must end exactly at the value's end. In "a&#9;;" it stops one byte short,
        // so the value is returned whole.
        if (amp == std::string_view::npos || amp < from || !ReadReference(value.substr(amp), c, length) ||
            amp + length != value.size() || c > 32)
            return value;
        value.remove_suffix(length);
    }
}

std::string CanonicalXmlText(std::string_view text) {
    std::string out;
    return CanonicalXmlText(text, out) ? out : std::string(text);
}

void AppendCanonical(std::string &out, std::string_view raw) {
    // Raw text has no references, so each "&" is escaped: "&lt;" comes out as "&amp;lt;".
    for (const char c : raw) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

// The bytes of the character at the start of escaped text: a reference, or one byte.
std::size_t CharacterLength(std::string_view escaped) {
    char32_t c;
    std::size_t length;
    // An "&" that opens no reference counts as one byte. The result is never 0, which keeps the
    // loops below moving.
    return escaped.starts_with('&') && ReadReference(escaped, c, length) ? length : 1;
}

std::size_t CharacterCount(std::string_view escaped) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < escaped.size(); ++n) pos += CharacterLength(escaped.substr(pos));
    return n;
}

std::string CopyCharacters(std::string_view escaped, long long start, long long count) {
    std::size_t from = 0;
    // A `start` below 1 acts as 1 without shortening `count`. For "a&amp;bc" with start 2 and
    // count 2, `from` is 1 and `to` is 7, giving "&amp;b".
    for (long long n = 1; n < start && from < escaped.size(); ++n) from += CharacterLength(escaped.substr(from));
    std::size_t to = from;
    for (long long n = 0; n < count && to < escaped.size(); ++n) to += CharacterLength(escaped.substr(to));
    return std::string(escaped.substr(from, to - from));
}

CharacterSplit SplitCharacters(std::string_view escaped, int head, int tail) {
    std::string first = CopyCharacters(escaped, 1, head);
    // `first` is an unchanged prefix of `escaped`, so its size in bytes is where the tail begins.
    const std::string_view rest = escaped.substr(first.size());
    return {std::move(first), tail ? CopyCharacters(rest, 1, tail) : std::string(rest)};
}

void AppendXmlAttribute(std::string &out, std::string_view name, std::string_view value) {
    out.append(name).append("=\"");
    // Only double quotes are respelled. "&" and "<" pass through, so the value must come already
    // escaped.
    for (std::size_t q = value.find('"'); q != std::string_view::npos; q = value.find('"')) {
        out.append(value.substr(0, q)).append("&quot;");
        value.remove_prefix(q + 1);
    }
    out.append(value).append(1, '"');
}

}  // namespace quarnxml
