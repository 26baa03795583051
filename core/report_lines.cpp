/*
 * Rewrites the input lines once, before the header pass escapes them, so that later readers need
 * not allow for stray blanks. One walk follows which section is open and tests each line in it as
 * a line of values or as text. Lines to leave out are only marked during the walk and deleted at
 * the end, while the numbers of the kept ones go to InputLineNumbers, from which InputLineNumber
 * names a line in later messages.
 */
#include "core/report_lines.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/errors.h"
#include "core/sections.h"
#include "core/text.h"

namespace quarnxml {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool Listed(std::string_view name, std::span<const std::string_view> names) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

enum class ValueLine : std::uint8_t {
    Written,  // values in quotes joined by commas, nothing between
    Loose,    // the same with blanks or tabs outside the quotes
    Not,      // no such line
};

ValueLine ReadValueLine(std::string_view line) {
    const std::size_t n = line.size();
    std::size_t i = 0;
    bool loose = false;
    auto skipBlanks = [&] {
        const std::size_t from = i;
        while (i < n && IsBlank(line[i])) ++i;
        // Once set, loose stays set: blanks in a single gap make the whole line Loose.
        loose = loose || i > from;
    };
    skipBlanks();
    for (;;) {
        // Each turn needs a value, so an empty line is Not, and so is one that ends with a comma.
        if (i >= n || line[i] != '"') return ValueLine::Not;
        const std::size_t close = line.find('"', i + 1);
        if (close == std::string_view::npos) return ValueLine::Not;
        i = close + 1;
        skipBlanks();
        if (i == n) return loose ? ValueLine::Loose : ValueLine::Written;
        // A quote inside a value ends here: in "a"b" the b stands where only a comma may follow,
        // and a doubled quote is not read as an escape.
        if (line[i] != ',') return ValueLine::Not;
        ++i;
        skipBlanks();
    }
}

// A line of values in quotes as the report writes one: the blanks and tabs
// outside the quotes left out.
std::string WrittenValueLine(std::string_view line) {
    // Called only for a line read as Loose, so the quotes come in pairs and inValue is right at
    // each blank: "a b" , "c" becomes "a b","c".
    std::string out;
    out.reserve(line.size());
    bool inValue = false;
    for (const char c : line) {
        if (c == '"') inValue = !inValue;
        if (inValue || c == '"' || !IsBlank(c)) out += c;
    }
    return out;
}

// A text line without the blanks and tabs outside its first and last quote.
std::string_view TextLine(std::string_view line) {
    const std::string_view t = TrimBlanks(line);
    // Each end is cut on its own, and only where a quote stands: blanks before a first quote go,
    // blanks after a last letter stay. The offsets rely on TrimBlanks returning a view into the
    // same line.
    std::size_t b = 0, e = line.size();
    if (!t.empty() && t.front() == '"') b = static_cast<std::size_t>(t.data() - line.data());
    if (!t.empty() && t.back() == '"') e = static_cast<std::size_t>(t.data() - line.data()) + t.size();
    return line.substr(b, e - b);
}

bool IsFrameLine(std::string_view line) {
    return LineBeginsWith(line, "BEGIN_FORM") || LineBeginsWith(line, "END_FORM") ||
           LineBeginsWith(line, "BEGIN_REPORT") || LineBeginsWith(line, "END_REPORT");
}

// Past the end line of the report only blanks may stand; 0x1A is the end
// mark some editors leave there.
bool IsBlankAfterEnd(std::string_view line) {
    for (const char c : line)
        if (!IsBlank(c) && c != '\x1A') return false;
    return true;
}

}  // namespace

bool IsTextSection(const FormDescriptor &form, std::string_view name) {
    if (name == "FTX" || name.ends_with("_PROT") || Listed(name, form.toXml.textSections) ||
        Listed(name, form.noData.ftxFollowers))
        return true;
    for (const ExplanationSection &s : form.toXml.explanationSections)
        if (s.section == name || s.later == name) return true;
    // The version is not yet chosen when the lines are settled, so a name listed by any version
    // counts as text.
    for (const FormVersion &v : form.versions)
        if (v.noData && Listed(name, v.noData->ftxFollowers)) return true;
    return false;
}

void SettleReportLines(Context &ctx, const FormDescriptor &form) {
    LineList &lines = ctx.InputLines;
    const int count = lines.Count();
    // Without an END_REPORT line, end equals count and nothing is past the end; RunQuarnToXml
    // refuses such a report after the header pass.
    int end = 0;
    while (end < count && !LineBeginsWith(lines[end], "END_REPORT")) ++end;
    for (int i = end + 1; i < count; ++i)
        if (!IsBlankAfterEnd(lines[i]))
            throw EMalformedReport("в Quarn-file текст после строки END_REPORT в строке " + IntToStr(i + 1));

    // Deleting at once would shift the indexes, and i + 1 in the message below would no longer be
    // the line's number in the report.
    std::vector<bool> drop(static_cast<std::size_t>(count), false);
    bool dropped = false;
    std::string section;  // the section the line stands in; empty: none
    bool text = false;
    for (int i = 0; i < count; ++i) {
        const TextView line = lines[i];
        if (i > end || IsBlankLine(line)) {
            drop[static_cast<std::size_t>(i)] = dropped = true;
            continue;
        }
        if (IsFrameLine(line)) {
            const std::string_view t = TrimBlanks(line);
            if (t.size() != line.size()) lines.Set(i, t);
            if (t.starts_with("BEGIN_FORM")) {
                // A begin line takes over even when the section before it met no end line.
                section = ExtractField(t, ' ', 2);
                text = IsTextSection(form, section);
                continue;
            }
            // An END_FORM with another name does not close the section: it goes on to the value
            // check, which refuses it among values and keeps it in a text section.
            if (t.starts_with("END_REPORT") || (t.starts_with("END_FORM") && IsEndOfSection(t, section))) {
                section.clear();
                continue;
            }
        }
        if (section.empty()) continue;
        switch (ReadValueLine(line)) {
            case ValueLine::Written: break;
            case ValueLine::Loose: lines.Set(i, WrittenValueLine(line)); break;
            case ValueLine::Not:
                if (!text)
                    throw EExternalException("в Quarn-file в строке " + IntToStr(i + 1) +
                                             " значения не в кавычках через запятую");
                if (const std::string_view t = TextLine(line); t.size() != line.size()) lines.Set(i, t);
                break;
        }
    }

    // An empty table means that no line was taken out, so InputLineNumber answers index + 1.
    ctx.InputLineNumbers.clear();
    if (!dropped) return;
    // Of four lines with the second blank, the table keeps 1, 3, 4.
    for (int i = 0; i < count; ++i)
        if (!drop[static_cast<std::size_t>(i)]) ctx.InputLineNumbers.push_back(i + 1);
    lines.Delete(drop);
}

int InputLineNumber(const Context &ctx, int index) {
    const std::vector<int> &numbers = ctx.InputLineNumbers;
    if (numbers.empty()) return index + 1;
    const int kept = static_cast<int>(numbers.size());
    if (index < kept) return numbers[static_cast<std::size_t>(std::max(index, 0))];
    // With the table 1, 3, 4, an added line at index 3 gets 4 + 3 - 3 + 1 = 5.
    return numbers.back() + index - kept + 1;
}

}  // namespace quarnxml
