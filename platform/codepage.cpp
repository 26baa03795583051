/*
 * Converts text between windows-1251, code page 866 and UTF-8, and gives windows-1251 text its
 * letter case and sort order. Case, sort weight and the way to 866 are 256-entry tables built at
 * compile time, so those calls only look bytes up, one for one. The weights are built from the
 * lower-case table, which must therefore come first. UTF-8 conversions go through Unicode code
 * points instead. The conversions report no error: what has no place in the target becomes a
 * substitute character, while the UTF-8 check at the end judges a text without changing it.
 */
#include "platform/codepage.h"

#include <array>
#include <utility>

namespace quarnxml::platform {
namespace {

using ByteTable = std::array<unsigned char, 256>;

// Upper/lower pairs of windows-1251 beyond A-Z and А-Я.
constexpr std::pair<unsigned char, unsigned char> kCasePairs[] = {
    {0x80, 0x90},  // Ђ ђ
    {0x81, 0x83},  // Ѓ ѓ
    {0x8A, 0x9A},  // Љ љ
    {0x8C, 0x9C},  // Њ њ
    {0x8D, 0x9D},  // Ќ ќ
    {0x8E, 0x9E},  // Ћ ћ
    {0x8F, 0x9F},  // Џ џ
    {0xA1, 0xA2},  // Ў ў
    {0xA3, 0xBC},  // Ј ј
    {0xA5, 0xB4},  // Ґ ґ
    {0xA8, 0xB8},  // Ё ё
    {0xAA, 0xBA},  // Є є
    {0xAF, 0xBF},  // Ї ї
    {0xB2, 0xB3},  // І і
    {0xBD, 0xBE},  // Ѕ ѕ
};

// Starts from the identity, so digits and signs map to themselves. Latin and а-я lie 32 above
// their capitals; the letters in kCasePairs do not follow that distance throughout (ё 0xB8 is 16
// above Ё 0xA8) and are set from their pairs.
constexpr ByteTable MakeUpper() {
    ByteTable t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<unsigned char>(c - 32);
    for (int c = 0xE0; c <= 0xFF; ++c) t[c] = static_cast<unsigned char>(c - 32);
    for (auto [up, low] : kCasePairs) t[low] = up;
    return t;
}
constexpr ByteTable MakeLower() {
    ByteTable t{};
    for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
    for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDF; ++c) t[c] = static_cast<unsigned char>(c + 32);
    for (auto [up, low] : kCasePairs) t[up] = low;
    return t;
}
constexpr ByteTable kUpper = MakeUpper();
constexpr ByteTable kLower = MakeLower();
static_assert(kUpper[0xE0] == 0xC0 && kUpper[0xB8] == 0xA8 && kLower[0xA8] == 0xB8);

// Cyrillic capitals in collation order: the Russian alphabet with the other
// Cyrillic letters placed right after their base letter.
constexpr unsigned char kCyrillicOrder[] = {
    0xC0,              // А
    0xC1, 0xC2,        // Б В
    0xC3, 0xA5, 0x81,  // Г Ґ Ѓ
    0xC4, 0x80,        // Д Ђ
    0xC5, 0xA8, 0xAA,  // Е Ё Є
    0xC6,              // Ж
    0xC7, 0xBD,        // З Ѕ
    0xC8, 0xB2, 0xAF,  // И І Ї
    0xC9, 0xA3,        // Й Ј
    0xCA, 0x8D,        // К Ќ
    0xCB, 0x8A,        // Л Љ
    0xCC,              // М
    0xCD, 0x8C,        // Н Њ
    0xCE, 0xCF, 0xD0, 0xD1,  // О П Р С
    0xD2, 0x8E,        // Т Ћ
    0xD3, 0xA1,        // У Ў
    0xD4, 0xD5,        // Ф Х
    0xD6, 0x8F,        // Ц Џ
    0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,  // Ч Ш Щ Ъ Ы Ь Э Ю Я
};

// The classes lie 0x100 apart and the offsets added to them stay below that, so a whole class
// sorts before the next whatever the character: controls, symbols, digits, Latin, Cyrillic.
enum : std::uint16_t {
    kClassControl = 0x000,
    kClassSymbol = 0x100,
    kClassDigit = 0x200,
    kClassLatin = 0x300,
    kClassCyrillic = 0x400,
};

// Later steps overwrite earlier ones: each byte begins as a symbol, then the other classes claim
// theirs. Both cases of a letter get one weight, so Ё and ё, tenth in kCyrillicOrder, are both
// 0x409, between Е (0x408) and Ж (0x40B).
constexpr std::array<std::uint16_t, 256> MakeWeights() {
    std::array<std::uint16_t, 256> w{};
    for (int c = 0; c < 256; ++c) w[c] = static_cast<std::uint16_t>(kClassSymbol + c);
    // The space, 0x20, is counted with the controls, so it sorts before every symbol, digit and
    // letter.
    for (int c = 0; c <= 0x20; ++c) w[c] = static_cast<std::uint16_t>(kClassControl + c);
    w[0x7F] = kClassControl + 0x7F;
    for (int c = '0'; c <= '9'; ++c) w[c] = static_cast<std::uint16_t>(kClassDigit + c - '0');
    for (int c = 'A'; c <= 'Z'; ++c) {
        w[c] = static_cast<std::uint16_t>(kClassLatin + c - 'A');
        w[c + 32] = w[c];
    }
    std::uint16_t rank = 0;
    for (unsigned char up : kCyrillicOrder) {
        w[up] = static_cast<std::uint16_t>(kClassCyrillic + rank++);
        w[kLower[up]] = w[up];
    }
    return w;
}
constexpr auto kWeights = MakeWeights();
// 33 Russian capitals, Ё among them, and the 14 other capitals of kCasePairs. A letter left out of
// the order would keep its symbol weight and sort before the digits.
static_assert(sizeof(kCyrillicOrder) == 33 + 14, "every Cyrillic capital once");

// windows-1251 to 866: the places 866 has, then the look-alikes, "?" for the rest.
constexpr std::pair<unsigned char, unsigned char> kOemPlaces[] = {
    {0xA8, 0xF0}, {0xB8, 0xF1},  // Ё ё
    {0xAA, 0xF2}, {0xBA, 0xF3},  // Є є
    {0xAF, 0xF4}, {0xBF, 0xF5},  // Ї ї
    {0xA1, 0xF6}, {0xA2, 0xF7},  // Ў ў
    {0xB0, 0xF8},                // °
    {0xB7, 0xFA},                // ·
    {0xB9, 0xFC},                // №
    {0xA4, 0xFD},                // ¤
    {0xA0, 0xFF},                // no-break space
    // look-alikes
    {0xAB, '"'}, {0xBB, '"'}, {0x84, '"'}, {0x93, '"'}, {0x94, '"'},  // « » „ “ ”
    {0x82, '\''}, {0x91, '\''}, {0x92, '\''},                         // ‚ ‘ ’
    {0x8B, '<'}, {0x9B, '>'},                                         // ‹ ›
    {0x96, '-'}, {0x97, '-'}, {0xAC, '-'}, {0xAD, '-'},               // – — ¬ soft hyphen
    {0x85, '.'},                                                      // …
    {0x95, '*'},                                                      // •
    {0xB1, '+'},                                                      // ±
    {0xA6, '|'},                                                      // ¦
    {0xB2, 'I'}, {0xB3, 'i'}, {0xA3, 'J'}, {0xBC, 'j'}, {0xBD, 'S'}, {0xBE, 's'},  // І і Ј ј Ѕ ѕ
    {0xA5, 0x83}, {0xB4, 0xA3},                                       // Ґ ґ as Г г
};

// The substitute fills the upper half first and the known places then replace it. Lower case needs
// two ranges because 866 splits it: п 0xEF goes to 0xAF, but р 0xF0 goes to 0xE0.
constexpr ByteTable MakeOem() {
    ByteTable t{};
    for (int c = 0; c < 128; ++c) t[c] = static_cast<unsigned char>(c);
    for (int c = 128; c < 256; ++c) t[c] = kOemSubstitute;
    for (int c = 0xC0; c <= 0xDF; ++c) t[c] = static_cast<unsigned char>(c - 0x40);  // А-Я
    for (int c = 0xE0; c <= 0xEF; ++c) t[c] = static_cast<unsigned char>(c - 0x40);  // а-п
    for (int c = 0xF0; c <= 0xFF; ++c) t[c] = static_cast<unsigned char>(c - 0x10);  // р-я
    for (auto [ansi, oem] : kOemPlaces) t[ansi] = oem;
    return t;
}
constexpr ByteTable kOem = MakeOem();
static_assert(kOem[0xC0] == 0x80 && kOem[0xEF] == 0xAF && kOem[0xF0] == 0xE0 && kOem[0xFF] == 0xEF);

// Where windows-1251 leaves the byte unused, U+FFFD.
char32_t Cp1251ToCodePointOrReplacement(unsigned char c) {
    const char32_t u = Cp1251CodePoint(c);
    // A code point of 0 marks an unused byte, except for byte 0 itself, which really is U+0000 and
    // passes through.
    return u || !c ? u : 0xFFFD;
}

// Writes at most three bytes, which covers code points up to U+FFFF. А, U+0410, becomes 0xD0 0x90.
void AppendUtf8(std::string &out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}


// Code page 866 high half as Unicode, for showing the text output in UTF-8.
constexpr char16_t kOemHigh[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// `text` with every byte replaced by its entry in `table`.
std::string MapBytes(std::string_view text, const ByteTable &table) {
    std::string out(text);
    // char may be signed, so without the inner cast a byte from 0x80 up could become a negative
    // index.
    for (char &c : out) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return out;
}

}  // namespace

// Gives the windows-1251 byte of a code point, or -1 where there is none; callers must test for -1
// before narrowing to char.
int CodePointToCp1251(char32_t u) {
    if (u < 0x80) return static_cast<int>(u);
    if (u >= 0x0410 && u <= 0x044F) return static_cast<int>(0xC0 + (u - 0x0410));
    // Outside А-я the upper half follows no simple offset, so the forward mapping is searched,
    // which keeps both directions in agreement.
    for (int c = 0x80; c < 0xC0; ++c)
        if (Cp1251CodePoint(static_cast<unsigned char>(c)) == u && u != 0) return c;
    return -1;
}

unsigned char UpperChar(unsigned char c) { return kUpper[c]; }
unsigned char LowerChar(unsigned char c) { return kLower[c]; }

std::string UpperCase(std::string_view text) { return MapBytes(text, kUpper); }

std::string LowerCase(std::string_view text) { return MapBytes(text, kLower); }

std::uint16_t SortWeight(unsigned char c) { return kWeights[c]; }
// The reference is to a constant with static storage and stays valid for the whole run.
const std::array<std::uint16_t, 256> &SortWeights() { return kWeights; }

// Orders by weight, not by byte value, and returns exactly -1, 0 or 1. "ab" against "AC" ties on
// the first letter, then 0x301 is below 0x302, giving -1. A result of 0 means equal but for case.
int CompareText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int wa = kWeights[static_cast<unsigned char>(a[i])];
        const int wb = kWeights[static_cast<unsigned char>(b[i])];
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    // With the common part equal the shorter text comes first: "Ab" before "abc", and an empty
    // text before any other.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

unsigned char AnsiToOemChar(unsigned char c) { return kOem[c]; }

// Not reversible in general: several characters share one place, as « and “ both become a plain
// quotation mark.
std::string AnsiToOemText(std::string_view text) { return MapBytes(text, kOem); }

std::string Cp1251ToUtf8(std::string_view text) {
    std::string out;
    // An estimate, not a limit: a character such as № takes three bytes, and the string then grows
    // as needed.
    out.reserve(text.size() * 2);
    for (char c : text) AppendUtf8(out, Cp1251ToCodePointOrReplacement(static_cast<unsigned char>(c)));
    return out;
}

// Every 866 byte has a code point, so no replacement is needed here; box-drawing characters take
// three bytes each.
std::string Cp866ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        AppendUtf8(out, c < 0x80 ? char32_t{c} : char32_t{kOemHigh[c - 0x80]});
    }
    return out;
}

// Decodes leniently: a character without a windows-1251 byte gives one "?", and malformed input
// gives "?" too.
std::string Utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t u;
        std::size_t len;
        // The lead byte's high bits tell the length, its low bits begin the code point, and each
        // following byte adds six. For 0xD0 0x90, 0x10 shifted by six plus 0x10 is 0x410, stored
        // as 0xC0.
        if (c < 0x80) { u = c; len = 1; }
        else if ((c & 0xE0) == 0xC0) { u = c & 0x1F; len = 2; }
        else if ((c & 0xF0) == 0xE0) { u = c & 0x0F; len = 3; }
        else if ((c & 0xF8) == 0xF0) { u = c & 0x07; len = 4; }
        else { out += '?'; ++i; continue; }
        // When the lead byte calls for more bytes than remain, the whole remainder becomes a
        // single "?" and decoding ends; this also keeps the loop below within the text.
        if (i + len > text.size()) { out += '?'; break; }
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            u = (u << 6) | (cc & 0x3F);
        }
        // Skips only the lead byte, so the next one is tried as a new start: 0xD0 0x41 gives "?A".
        if (!ok) { out += '?'; ++i; continue; }
        const int b = CodePointToCp1251(u);
        out += b < 0 ? '?' : static_cast<char>(b);
        i += len;
    }
    return out;
}

// True only when the whole text is well-formed UTF-8 and holds at least one multi-byte character;
// empty and plain ASCII texts give false.
bool IsUtf8BeyondAscii(std::string_view text) {
    bool beyond = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The bytes that follow the first, and the least each form encodes.
        const std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // Length 0 stands for a byte that cannot begin a character, such as a stray continuation
        // byte.
        if (len == 0 || i + len > text.size()) return false;
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. ASCII keeps all seven bits.
        char32_t u = len == 1 ? c : c & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            u = (u << 6) | (cc & 0x3F);
        }
        // Indexed by length, to refuse a character written longer than necessary: 0xC0 0x80
        // decodes to 0, below the 0x80 that two bytes must reach. Surrogates and values past
        // U+10FFFF are refused with it.
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (u < kLeast[len] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return false;
        // Only remembered, not returned at once, since a malformed byte further on must still make
        // the answer false.
        beyond = beyond || len > 1;
        i += len;
    }
    return beyond;
}

}  // namespace quarnxml::platform
