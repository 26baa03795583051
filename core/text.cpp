/*
 * Cuts, measures, splits and rewrites byte strings for the converters, counting positions from 1
 * and clamping odd ranges instead of failing. Three ways of reading a line build on TrimView:
 * cutting at one delimiter byte, cutting at double quotes, and cutting at the three-byte separator
 * between quoted values. Text escaped for XML has its own helpers, which step over an entity
 * reference as one character. The functions keep no state between calls. Those returning views
 * point into the caller's text, which must outlive them, while those returning strings hand over
 * copies.
 */
#include "core/text.h"

#include <algorithm>

#include "core/errors.h"
#include "platform/codepage.h"

namespace quarnxml {
namespace {

// The cast is needed where char is signed: a windows-1251 letter of code 0xC0 would otherwise be
// negative, pass the test and be trimmed away.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

// Folds a to z alone, so Cyrillic letters stay as they are; UpperText is the one for full case
// rules.
char FoldLatin(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Closing quote, comma, opening quote. Readers cut at p + 1 to leave the closing quote with the
// value before, and go on at p + 2 so that the rest begins with its opening quote.
constexpr std::string_view kSeparator = "\",\"";

}  // namespace

// When every byte is trimmed, b meets e and the second loop does not run, so the result is an
// empty view.
std::string_view TrimView(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsTrimmed(text[b])) ++b;
    while (e > b && IsTrimmed(text[e - 1])) --e;
    return text.substr(b, e - b);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string TrimLeft(std::string_view text) {
    std::size_t b = 0;
    while (b < text.size() && IsTrimmed(text[b])) ++b;
    return std::string(text.substr(b));
}

std::string TrimRight(std::string_view text) {
    std::size_t e = text.size();
    while (e > 0 && IsTrimmed(text[e - 1])) --e;
    return std::string(text.substr(0, e));
}

std::string Copy(std::string_view text, long long start, long long count) {
    // Moving the start does not shorten the count: Copy("abcdef", -1, 3) gives "abc".
    if (start < 1) start = 1;
    // Must come before substr, which throws when the position lies past the end.
    if (count <= 0 || start > static_cast<long long>(text.size())) return {};
    return std::string(text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

std::string CopyEscaped(std::string_view text, long long start, long long count) {
    std::string piece = Copy(text, start, count);
    // Every "&" of escaped text opens a reference; one without its ";" was cut.
    const std::size_t amp = piece.rfind('&');
    // Looking at the last "&" is enough, since a cut at the end can split one reference at most.
    // Four bytes of "A&amp;B" are "A&am", which shrinks to "A".
    if (amp != std::string::npos && piece.find(';', amp) == std::string::npos) piece.resize(amp);
    return piece;
}


namespace {

// The size of the character of escaped text at `at`: a reference whole. A
// reference is short ("&#x10FFFF;"); an "&" without its ";" close by stands alone.
std::size_t HeldCharacterAt(std::string_view escaped, std::size_t at) {
    if (escaped[at] != '&') return 1;
    // Ten bytes, the "&" included, just hold "&#x10FFFF;". The result is at least 1 and stays
    // within the text, which the loops stepping by it need in order to advance and to end.
    const std::size_t semicolon = escaped.substr(at, 10).find(';');
    return semicolon == std::string_view::npos ? 1 : semicolon + 1;
}

}  // namespace

std::string AsReportHolds(std::string_view escaped) {
    static constexpr std::pair<std::string_view, char> kReferences[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'}};
    std::string out;
    out.reserve(escaped.size());
    // One pass, with replaced text not read again: "&amp;lt;" becomes "&lt;" and not "<". A
    // reference missing from the table, such as "&#62;", is copied as written.
    for (std::size_t i = 0; i < escaped.size();) {
        const std::size_t n = HeldCharacterAt(escaped, i);
        const std::string_view c = escaped.substr(i, n);
        char held = 0;
        for (const auto &[reference, ch] : kReferences)
            if (c == reference) held = ch;
        if (held) out += held;
        else out += c;
        i += n;
    }
    return out;
}

std::size_t HeldLength(std::string_view escaped) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < escaped.size(); i += HeldCharacterAt(escaped, i)) ++n;
    return n;
}

// Walks from the first character, because byte offsets can't be computed from held positions.
// CopyHeld("A&amp;B", 2, 1) steps over "A" and returns the whole "&amp;".
std::string CopyHeld(std::string_view escaped, long long start, long long count) {
    if (start < 1) start = 1;
    std::size_t from = 0;
    for (long long k = 1; k < start && from < escaped.size(); ++k) from += HeldCharacterAt(escaped, from);
    std::size_t to = from;
    for (long long k = 0; k < count && to < escaped.size(); ++k) to += HeldCharacterAt(escaped, to);
    return std::string(escaped.substr(from, to - from));
}

std::string CopyFrom(std::string_view text, long long start) {
    if (start < 1) start = 1;
    if (start > static_cast<long long>(text.size())) return {};
    return std::string(text.substr(static_cast<std::size_t>(start - 1)));
}

int Pos(std::string_view sub, std::string_view text) {
    // An empty `sub` counts as absent here, while Contains finds it in any text.
    if (sub.empty()) return 0;
    const std::size_t p = text.find(sub);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

bool Contains(std::string_view text, std::string_view sub) { return text.find(sub) != std::string_view::npos; }

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Drops one field per round and trims the rest, so the last field needs no trimming of its own.
// For " a ; b ;c" and n = 2 the rest after the first cut is "b ;c", and the result "b".
std::string ExtractField(std::string_view text, char delimiter, int n) {
    if (n <= 0) return {};
    std::string_view s = TrimView(text);
    for (int i = 1; i <= n; ++i) {
        const std::size_t p = s.find(delimiter);
        if (p == std::string_view::npos) return i == n ? std::string(s) : std::string();
        if (i == n) return std::string(TrimView(s.substr(0, p)));
        s = TrimView(s.substr(p + 1));
    }
    return {};
}

std::vector<std::string> SplitEscaped(std::string_view text, char delimiter) {
    auto isNameByte = [](char c) {
        return c == '#' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Runs one step past the last byte so that the final piece is stored too; an empty text gives
    // one empty piece.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '&') {
            std::size_t j = i + 1;
            while (j < text.size() && isNameByte(text[j])) ++j;
            // At least one name byte is required, so the ";" of "&;" still cuts. With ";" as
            // delimiter, "a&gt;b;c" gives "a&gt;b" and "c".
            if (j > i + 1 && j < text.size() && text[j] == ';') {
                i = j;  // the reference, its ';' included
                continue;
            }
        }
        if (i == text.size() || text[i] == delimiter) {
            pieces.emplace_back(TrimView(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    return pieces;
}

// Cut at the quotes, "a","b" has the fields empty, a, comma, b, so the values stand at the even
// numbers.
std::string QuotedValue(std::string_view line, int k) { return ExtractField(line, '"', 2 * k); }

std::vector<TextView> QuotedValues(std::string_view line) {
    // The fields ExtractField cuts at the double quote are the trimmed runs
    // between quotes; the even ones are the values, the last of them running
    // to the end of the line when the quotes are odd in number.
    const std::string_view s = TrimView(line);
    std::vector<TextView> values;
    // Half the quotes, rounded up: five quotes make three values, the last one unclosed.
    values.reserve((static_cast<std::size_t>(std::count(s.begin(), s.end(), '"')) + 1) / 2);
    std::size_t open = 0;
    bool inValue = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '"') continue;
        if (inValue) values.emplace_back(TrimView(s.substr(open, i - open)));
        open = i + 1;
        inValue = !inValue;
    }
    if (inValue) values.emplace_back(TrimView(s.substr(open)));
    return values;
}

// Value 1 is found by the separator behind it, so a line of one value gives an empty text for n =
// 1 and "none" for n = 2. QuotedCsvLine treats such a line differently.
std::string GetCsvField(std::string_view line, int n, bool keepQuotes) {
    if (n <= 0) return "none";
    std::string_view s = TrimView(line);
    std::string_view found;
    if (n == 1) {
        const std::size_t p = s.find(kSeparator);
        if (p == std::string_view::npos) return {};
        found = s.substr(0, p + 1);
    } else {
        for (int i = 1; i < n; ++i) {
            const std::size_t p = s.find(kSeparator);
            if (p == std::string_view::npos) return "none";
            s = s.substr(p + 2);
        }
        const std::size_t p = s.find(kSeparator);
        found = p == std::string_view::npos ? s : s.substr(0, p + 1);
    }
    if (!keepQuotes) {
        // Covers the bare pair of quotes and keeps size() - 2 below from wrapping around on
        // shorter text.
        if (found.size() <= 2) return {};
        found = found.substr(1, found.size() - 2);
    }
    return std::string(found);
}

QuotedCsvLine::QuotedCsvLine(std::string_view line) {
    // Value k runs from the opening quote after the (k-1)-th separator to the
    // closing quote of the k-th, the last to the line's end; a line without
    // a separator is its one value.
    std::string_view s = TrimView(line);
    for (bool last = false; !last;) {
        const std::size_t p = s.find(kSeparator);
        last = p == std::string_view::npos;
        std::string_view v = last ? s : s.substr(0, p + 1);
        // Each quote is removed only if present, and emptiness is tested again because a lone
        // quote is used up by the first removal.
        if (!v.empty() && v.front() == '"') v.remove_prefix(1);
        if (!v.empty() && v.back() == '"') v.remove_suffix(1);
        // Each stored value has its two outer quotes, hence at least two bytes; Empty and Unquoted
        // rely on that.
        values_.push_back("\"" + EscapeQuotes(v) + "\"");
        if (!last) s = s.substr(p + 2);
    }
}

const std::string &QuotedCsvLine::operator[](int k) const {
    // Static, so that the reference returned for a value out of range stays valid after the call.
    static const std::string kEmpty = "\"\"";
    return k >= 1 && k <= static_cast<int>(values_.size()) ? values_[static_cast<std::size_t>(k - 1)] : kEmpty;
}

// Splits the whole line on each call; to read several values of one line, keep a QuotedCsvLine.
std::string QuotedCsvValue(std::string_view line, int n) { return QuotedCsvLine(line)[n]; }

// Rebuilds the text before value n and uses its length as the offset into the line. With
// "ab","cd", n = 2 and X, the prefix is 6 bytes long, the rest is cd", and the result is
// "ab","Xcd". This relies on the earlier values having no outer blanks and being joined by exactly
// the separator.
std::string InsertIntoQuotedField(std::string_view line, int n, std::string_view insertion) {
    if (n < 1 || n > 101)
        throw ECapacityError("InsertIntoQuotedField: value " + IntToStr(n) + " is outside 1 to 101");
    std::string prefix = "\"";
    for (int k = 1; k < n; ++k) {
        prefix += QuotedValue(line, k);
        prefix += kSeparator;
    }
    std::string out = prefix;
    out += insertion;
    if (prefix.size() < line.size()) out += line.substr(prefix.size());
    return out;
}

int CountOccurrences(std::string_view sub, std::string_view text, int from) {
    if (sub.empty()) return 0;
    if (from < 1) from = 1;
    int count = 0;
    // The loop's ++p moves one byte past the start of a match, not past its end: "aa" occurs 3
    // times in "aaaa".
    for (std::size_t p = static_cast<std::size_t>(from - 1); p < text.size(); ++p) {
        p = text.find(sub, p);
        if (p == std::string_view::npos) break;
        ++count;
    }
    return count;
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, char delimiter) {
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(delimiter, from);
        pieces.push_back(TrimView(text.substr(from, at == std::string_view::npos ? at : at - from)));
        if (at == std::string_view::npos) return pieces;
        // May equal the text's size, where substr is still valid and gives the empty last piece:
        // "a;" splits into "a" and an empty one.
        from = at + 1;
    }
}

int FieldCount(std::string_view text, std::string_view delimiter) { return CountOccurrences(delimiter, text, 1) + 1; }

int CountDots(std::string_view text) {
    int n = 0;
    for (char c : text) n += c == '.';
    return n;
}

// The suffix comes first here, unlike StartsWith, which takes the text first. The size test keeps
// the subtraction from wrapping around.
bool EndsWithText(std::string_view suffix, std::string_view text) {
    return suffix.size() <= text.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The sign is tested before the cast, which would turn a negative n into a huge count and return
// the whole text.
std::string TakeLeft(std::string_view text, int n) { return n <= 0 ? std::string() : std::string(text.substr(0, static_cast<std::size_t>(n))); }

std::string TakeRight(std::string_view text, int n) {
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) >= text.size()) return std::string(text);
    return std::string(text.substr(text.size() - static_cast<std::size_t>(n)));
}

std::string PadLeft(std::string_view text, int length, char pad) {
    std::string out(text);
    if (static_cast<int>(out.size()) < length) out.insert(0, static_cast<std::size_t>(length) - out.size(), pad);
    return out;
}

std::string PadHeldLeft(std::string_view escaped, int length, char pad) {
    // Widens the length by the bytes that references take beyond one character. "A&amp;" has 6
    // bytes and holds 2 characters, so length 5 becomes 9 and 3 pads are added.
    return PadLeft(escaped, length + static_cast<int>(escaped.size() - HeldLength(escaped)), pad);
}

std::string PadRight(std::string_view text, int length, char pad) {
    std::string out(text);
    if (static_cast<int>(out.size()) < length) out.append(static_cast<std::size_t>(length) - out.size(), pad);
    return out;
}

std::string RemoveChar(std::string_view text, char c) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != c) out += ch;
    return out;
}

std::string EscapeQuotes(std::string_view text) { return ReplaceAll(text, "\"", "&quot;"); }

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement) {
    // An empty `find` would match at `pos` without moving it, and the loop below would never end.
    if (find.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t p = text.find(find, pos);
        if (p == std::string_view::npos) break;
        out.append(text.substr(pos, p - pos));
        out.append(replacement);
        pos = p + find.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string ReplaceTextNoCase(std::string_view text, std::string_view find, std::string_view replacement) {
    if (find.empty() || find.size() > text.size()) return std::string(text);
    std::string folded(find);
    // Only the search text is folded for good; bytes of `text` are folded just for comparing, so
    // what is not replaced keeps its case.
    for (char &c : folded) c = FoldLatin(c);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i + folded.size() <= text.size()) {
        bool match = true;
        for (std::size_t k = 0; k < folded.size(); ++k)
            if (FoldLatin(text[i + k]) != folded[k]) {
                match = false;
                break;
            }
        if (match) {
            out.append(replacement);
            i += folded.size();
        } else {
            out += text[i++];
        }
    }
    // The tail is shorter than `find` and can't match, so it is copied as it is.
    out.append(text.substr(i));
    return out;
}

// A run of delimiters separates once, so there are no empty words: word 2 of "a,,b" is "b", where
// ExtractField gives an empty field.
std::string ExtractWordBySet(int n, std::string_view text, std::string_view delimiters) {
    if (n <= 0) return {};
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && delimiters.find(text[i]) != std::string_view::npos) ++i;
        if (i >= text.size()) break;
        const std::size_t start = i;
        while (i < text.size() && delimiters.find(text[i]) == std::string_view::npos) ++i;
        if (++count == n) return std::string(text.substr(start, i - start));
    }
    return {};
}

std::string AnsiToOem(std::string_view text) { return platform::AnsiToOemText(text); }
std::string UpperText(std::string_view text) { return platform::UpperCase(text); }
std::string LowerText(std::string_view text) { return platform::LowerCase(text); }
std::string IntToStr(long long value) { return std::to_string(value); }

}  // namespace quarnxml
