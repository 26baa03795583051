/*
 * Builds and tidies lists of XML lines, and turns a section's table, read row by row, into one
 * quoted record per column. A wrapper's opening tag is added first and taken back on closing if
 * nothing followed it, while a separate pass strips empty element pairs from a whole list. The
 * transposition takes its column headings from a number line. The merging and sorting helpers
 * order lines by the platform's text comparison, which also decides what counts as a duplicate.
 */
#include "forms/800I/writer_frame.h"

#include <algorithm>

#include "core/bounded_table.h"
#include "core/text.h"
#include "platform/codepage.h"

namespace quarnxml::form800i {
namespace {

bool TextLess(const std::string &a, const std::string &b) { return platform::CompareText(a, b) < 0; }

// The element a line opens, as its end tag would read without ">".
std::string AsEndTag(std::string_view line) {
    // "<A>" becomes "</A", while an end tag "</A>" becomes "<//A", so two end tags in a row do not
    // pass for a pair.
    std::string word = ExtractField(line, ' ', 1);
    const std::size_t lt = word.find('<');
    word.insert(lt == std::string::npos ? 0 : lt + 1, "/");
    return RemoveChar(word, '>');
}

std::string AsWritten(std::string_view line) { return RemoveChar(ExtractField(line, ' ', 1), '>'); }

// Whether an element line holds an attribute after its name: then its data
// is in the line, and the element stays even without content.
bool HasAttributes(std::string_view line) {
    const std::string_view t = TrimView(line);
    const std::size_t blank = t.find(' ');
    return blank != std::string_view::npos && t.find('=', blank) != std::string_view::npos;
}

bool IsNumberLine(const SectionLine &line, NumberLine kind) {
    return kind == NumberLine::Prefixed ? StartsWith(line.text, R"("NUM",")") : line[1] == "NUM";
}

SectionLine CutNumberLine(const SectionLine &line) {
    // Ten values result, with columns 2, 9 and 10 empty; "12.5" in column 3 becomes "12". The text
    // is rebuilt so that it agrees with the values.
    std::vector<std::string> v{"NUM", ""};
    for (int c = 3; c <= 8; ++c) v.push_back(IntegerPart(line[c]));
    v.insert(v.end(), {"", ""});
    std::string text;
    for (const std::string &s : v) text += (text.empty() ? "\"" : ",\"") + s + "\"";
    return {text, v};
}

// The first character is the opening quote, so the digit is looked for in the second.
bool BeginsWithDigit(std::string_view line) { return line.size() > 1 && line[1] >= '0' && line[1] <= '9'; }

}  // namespace

std::string IntegerPart(std::string_view value) { return ExtractField(value, '.', 1); }

int OpenWrapper(LineList &out, std::string_view name, std::string_view attributes) {
    const int openIndex = out.Count();
    out.Add("<" + std::string(name) + (attributes.empty() ? "" : " " + std::string(attributes)) + ">");
    return openIndex;
}

void CloseWrapper(LineList &out, std::string_view name, int openIndex) {
    // Deleting the opening line restores the count from before OpenWrapper, so an enclosing
    // wrapper closed later can prove empty too. Lines up to openIndex must stay in place between
    // the two calls.
    if (out.Count() == openIndex + 1) {
        out.Delete(openIndex);
        return;
    }
    out.Add("</" + std::string(name) + ">");
}

void RemoveEmptyPairs(LineList &lines) {
    std::vector<std::string> kept(lines.begin(), lines.end());
    // Removing an inner pair can bring the outer tags together, so passes repeat until one removes
    // nothing.
    for (bool removed = true; removed;) {
        removed = false;
        for (std::size_t i = 0; i + 1 < kept.size(); ++i) {
            if (kept[i].empty() || kept[i + 1].empty() || HasAttributes(kept[i])) continue;
            if (AsEndTag(kept[i]) != AsWritten(kept[i + 1])) continue;
            kept[i].clear();
            kept[i + 1].clear();
            removed = true;
        }
        // Erasing after the scan keeps its indexes steady; lines already empty on entry go as
        // well.
        std::erase_if(kept, [](const std::string &l) { return l.empty(); });
    }
    lines.Clear();
    for (std::string &l : kept) lines.Add(std::move(l));
}

std::vector<std::string> TransposeColumnTable(std::vector<SectionLine> body, const ColumnTableRules &rules) {
    const SectionLine *number = nullptr;
    for (SectionLine &line : body) {
        if (!IsNumberLine(line, rules.numberLine)) continue;
        if (rules.cutNumbers) line = CutNumberLine(line);
        // The least number line by text wins, compared after any cutting. The pointer leads into
        // body, which must not be resized from here on.
        if (!number || platform::CompareText(line.text, number->text) < 0) number = &line;
    }
    if (!number) return {};

    const int count = static_cast<int>(body.size());
    BoundedTable<std::string> slots("ValueSlots", 400);
    slots.At(count + 4);
    std::vector<std::string> records;
    for (int column = 2; column <= 10; ++column) {
        for (int i = 1; i <= count + 4; ++i) slots.Set(i, "");
        // Columns 9 and 10 are headed "8" and "9".
        slots.Set(1, column <= 8 ? std::string(CodeOfColumn(column, rules.last)) : IntToStr(column - 1));
        slots.Set(2, column == 2 ? std::string(kHeadNumber) : (*number)[column]);
        // body[0] gets no slot. With three lines, body[1] and body[2] belong to slots 3 and 4, and
        // slots 5 to 7 stay empty.
        for (int i = 1; i < count; ++i) {
            const SectionLine &row = body[static_cast<std::size_t>(i)];
            if (!rules.digitTest || BeginsWithDigit(row.text)) slots.Set(i + 2, row[column]);
        }
        std::string text = "\"";
        for (int i = 1; i <= count + 4; ++i) text += slots[i] + "\",\"";
        records.push_back(std::move(text));
    }
    return records;
}

std::vector<std::string> MergeSorted(std::vector<std::string> a, std::span<const std::string> b) {
    std::stable_sort(a.begin(), a.end(), TextLess);
    for (const std::string &line : b) {
        const auto at = std::lower_bound(a.begin(), a.end(), line, TextLess);
        // A line equal to one already held is dropped, which also removes repeats within b;
        // repeats within a stay.
        if (at != a.end() && platform::CompareText(*at, line) == 0) continue;
        a.insert(at, line);
    }
    return a;
}

std::vector<std::string> SortedDistinct(std::vector<std::string> lines) {
    // Sorting puts equal lines side by side, as std::unique needs, and its stability lets the
    // earliest of them survive.
    std::stable_sort(lines.begin(), lines.end(), TextLess);
    lines.erase(std::unique(lines.begin(), lines.end(),
                            [](const std::string &x, const std::string &y) { return platform::CompareText(x, y) == 0; }),
                lines.end());
    return lines;
}

}  // namespace quarnxml::form800i
