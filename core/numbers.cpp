/*
 * Reads 32-bit integers from text and tests how number-like a text is. TryStrToInt does the
 * parsing for both throwing readers, which differ only in the failure they raise. The two
 * predicates trim the text and compare characters without computing a value, so length or size
 * cannot overflow them.
 */
#include "core/numbers.h"

#include <string>

#include "core/errors.h"
#include "core/text.h"

namespace quarnxml {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool TryStrToInt(std::string_view text, std::int32_t &value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    // The sign is already consumed, so "-$10" gives -16.
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Refuses blank text as well as a lone sign or prefix such as "0x".
    if (i >= text.size()) return false;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = base == 16 ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0) return false;
        magnitude = magnitude * base + d;
        // Checked after each digit, so long input cannot overflow the 64-bit magnitude; 2147483648
        // passes because "-2147483648" fits.
        if (magnitude > 2147483648LL) return false;
    }
    const long long v = negative ? -magnitude : magnitude;
    // Refuses 2147483648 without a minus sign.
    if (v > 2147483647LL || v < -2147483648LL) return false;
    // Written only on success; a failed call leaves the caller's variable untouched.
    value = static_cast<std::int32_t>(v);
    return true;
}

std::int32_t StrToIntChecked(std::string_view text) {
    std::int32_t v;
    if (!TryStrToInt(text, v))
        throw EValueFault<EExternalException>("Ошибка преобразования строки ", text, " в число");
    return v;
}

std::int32_t StrToInt(std::string_view text) {
    std::int32_t v;
    if (!TryStrToInt(text, v))
        throw EValueFault<platform::EConvertError>("'", text, "' is not a valid integer value");
    return v;
}

// Compares spellings, not values: "0.0" and "+0" count as non-zero.
bool IsNonZeroNumber(std::string_view text) {
    const std::string_view t = TrimView(text);
    return !(t.empty() || t == "0" || t == "-0" || t == "0.00" || t == "-0.00");
}

bool IsFloatText(std::string_view text) {
    const std::string_view t = TrimView(text);
    if (t.empty()) return false;
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    int digits = 0;
    bool dot = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            ++digits;
        } else if (t[i] == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
    }
    // "5." and ".5" pass, a lone "." does not.
    if (digits == 0) return false;
    if (i == t.size()) return true;
    if (t[i] != 'e' && t[i] != 'E') return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int expDigits = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++expDigits;
    // Refuses "1e" and "1e5x".
    return expDigits > 0 && i == t.size();
}

}  // namespace quarnxml
