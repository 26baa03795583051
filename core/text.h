// Text helpers shared by every converter. Texts are windows-1251 bytes;
// positions count from 1. A substring that starts before the first
// character starts at the first, one that starts past the end is empty, and
// a count past the end stops at the end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shared.h"
#include "platform/text_view.h"

namespace quarnxml {

using platform::Joined;
using platform::TextView;

// Without the leading and trailing bytes of code 32 or less.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// `count` characters from position `start` (1-based), clamped.
std::string Copy(std::string_view text, long long start, long long count);
// Copy for text already escaped for XML: where the cut would split an entity
// reference ("&amp;"), it falls before the reference, so the piece stays
// well-formed.
std::string CopyEscaped(std::string_view text, long long start, long long count);
// Text of a report line, which the header pass escaped for XML, as the
// report holds it: each reference ("&amp;", "&lt;", "&gt;", "&apos;",
// "&quot;") the character it stands for. A value is measured, cut and
// compared so, never in its escaped text.
std::string AsReportHolds(std::string_view escaped);
// The length of escaped text as the report holds it: a reference counts as
// the one character it stands for.
std::size_t HeldLength(std::string_view escaped);
// Characters `start` (1-based) to start + count - 1 of escaped text, counted
// as the report holds it, still escaped; clamped as Copy is.
std::string CopyHeld(std::string_view escaped, long long start, long long count);
// Everything from position `start` (1-based) to the end.
std::string CopyFrom(std::string_view text, long long start);
// Position (1-based) of the first occurrence of `sub`, 0 when absent.
int Pos(std::string_view sub, std::string_view text);
bool Contains(std::string_view text, std::string_view sub);
bool StartsWith(std::string_view text, std::string_view prefix);

// Field n (from 1) of the trimmed text cut at the delimiter, each field
// trimmed; a field past the last is empty, as is n of 0 or less.
std::string ExtractField(std::string_view text, char delimiter, int n);
// The trimmed pieces of XML-escaped text between `delimiter`s, where a
// delimiter that ends an entity reference ("&gt;", "&#62;") is part of it.
std::vector<std::string> SplitEscaped(std::string_view text, char delimiter);
// Value k of a quoted line: field 2k at the double quote.
std::string QuotedValue(std::string_view line, int k);
// The values of a quoted line, split in one pass: value k (at k - 1) is
// QuotedValue(line, k), as a view of the line.
std::vector<TextView> QuotedValues(std::string_view line);

// The values of a quoted line that outlives the reader (a line of the
// report or of a line list), split in one pass without copying: value k is
// what QuotedValue(line, k) gives, stray quotes and all, read in constant
// time; a value before the first or past the last is empty.
class QuotedLineView {
public:
    QuotedLineView() = default;
    explicit QuotedLineView(std::string_view line) : line_(line), values_(QuotedValues(line)) {}
    explicit QuotedLineView(const char *line) : QuotedLineView(std::string_view(line)) {}
    // A line that is going away needs a QuotedLine, which keeps it.
    explicit QuotedLineView(std::string &&line) = delete;

    TextView operator[](int k) const {
        return k >= 1 && k <= Count() ? values_[static_cast<std::size_t>(k - 1)] : TextView();
    }
    // The values the line holds.
    int Count() const { return static_cast<int>(values_.size()); }
    TextView Text() const { return line_; }

private:
    TextView line_;
    std::vector<TextView> values_;
};

// The same reader keeping a copy of its line (copies share it), for a line
// of any lifetime: its values are valid as long as the reader is.
class QuotedLine {
public:
    explicit QuotedLine(std::string_view line) : QuotedLine(std::string(line)) {}
    explicit QuotedLine(const char *line) : QuotedLine(std::string(line)) {}
    explicit QuotedLine(std::string &&line)
        : own_(platform::Shared<const std::string>::Make(std::move(line))), view_(std::string_view(*own_)) {}

    TextView operator[](int k) const { return view_[k]; }
    int Count() const { return view_.Count(); }
    TextView Text() const { return view_.Text(); }

private:
    platform::Shared<const std::string> own_;
    QuotedLineView view_;
};

// Value n of a quoted line with its quotes, or without them when keepQuotes
// is false; "none" when the line has no value n.
std::string GetCsvField(std::string_view line, int n, bool keepQuotes);
// Value n of a quoted line in its quotes, as an attribute value: the value as
// the line holds it (escapes kept), an inner double quote as "&quot;", a
// value the line does not have as "". Value 1 of a line of one value is
// that value.
std::string QuotedCsvValue(std::string_view line, int n);
// The values of a quoted line as QuotedCsvValue gives them, split once.
class QuotedCsvLine {
public:
    explicit QuotedCsvLine(std::string_view line);
    // Value k in its quotes; "" for a value the line does not have.
    const std::string &operator[](int k) const;
    // Whether value k is empty: the two quotes alone.
    bool Empty(int k) const { return (*this)[k].size() == 2; }
    // Value k without its quotes (an inner quote still "&quot;").
    std::string_view Unquoted(int k) const { return std::string_view((*this)[k]).substr(1, (*this)[k].size() - 2); }

private:
    std::vector<std::string> values_;
};
// The quoted line with `insertion` at the start of value n (1 to 101).
std::string InsertIntoQuotedField(std::string_view line, int n, std::string_view insertion);

// The pieces of the text between its delimiters, each trimmed (views of the text).
std::vector<std::string_view> SplitTrimmed(std::string_view text, char delimiter);
// One more than the occurrences of the delimiter.
int FieldCount(std::string_view text, std::string_view delimiter);
// Occurrences of `sub` at positions `from` (1-based) onward; they may overlap.
int CountOccurrences(std::string_view sub, std::string_view text, int from = 1);
int CountDots(std::string_view text);
bool EndsWithText(std::string_view suffix, std::string_view text);
std::string TakeLeft(std::string_view text, int n);
std::string TakeRight(std::string_view text, int n);
std::string PadLeft(std::string_view text, int length, char pad);
std::string PadRight(std::string_view text, int length, char pad);
// PadLeft of escaped text to a length as the report holds it.
std::string PadHeldLeft(std::string_view escaped, int length, char pad);
std::string RemoveChar(std::string_view text, char c);
// Every double quote as "&quot;".
std::string EscapeQuotes(std::string_view text);
// Every occurrence of `find`, left to right, replaced text not searched again.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
// As ReplaceAll, the Latin letters a-z compared without regard to case.
std::string ReplaceTextNoCase(std::string_view text, std::string_view find, std::string_view replacement);
// Word n (from 1) of the text, words being runs of bytes not in `delimiters`.
std::string ExtractWordBySet(int n, std::string_view text, std::string_view delimiters);
// Whether XML 1.0 cannot carry the byte in a windows-1251 document: a
// control character other than tab, CR and LF, or the one byte windows-1251
// leaves unassigned.
constexpr bool XmlCannotCarry(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x98; }
// windows-1251 to code page 866.
std::string AnsiToOem(std::string_view text);
std::string UpperText(std::string_view text);  // full windows-1251 rules
std::string LowerText(std::string_view text);
std::string IntToStr(long long value);

}  // namespace quarnxml
