#include "forms/800P/section_writer.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"

namespace quarnxml::form800p {
namespace {

// A value found between two separators, without its quotes, as an attribute value.
std::string InnerValue(std::string_view raw) {
    // At most one quote goes from each end, so quotes that belong to the value stay and are
    // escaped. A lone quote is used up here and leaves an empty value.
    if (!raw.empty() && raw.front() == '"') raw.remove_prefix(1);
    if (!raw.empty() && raw.back() == '"') raw.remove_suffix(1);
    return EscapeQuotes(raw);
}

bool Listed(std::span<const std::string_view> list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

bool Takes(const LineSelect &select, const RowValues &row, int key) {
    // Without lists every line is taken, and no value has to be read to decide it.
    if (select.only.empty() && select.except.empty()) return true;
    auto listed = [&](std::span<const std::string_view> list) {
        if (!select.byLineStart) return Listed(list, row.Value(key));
        // The matched text includes the separator after the key, so code 1 does not match a line
        // opening with 10, nor a line that holds the key alone.
        for (std::string_view code : list)
            if (StartsWith(row.Line().text, "\"" + std::string(code) + "\",\"")) return true;
        return false;
    };
    // A key in both lists is left out.
    return (select.only.empty() || listed(select.only)) && !listed(select.except);
}

struct DivisionRange {
    int first, last;
};
// Both ends are inclusive, and the index plus one is the division, so the order of the entries
// matters.
constexpr DivisionRange kDivisionRanges[] = {{1, 13}, {14, 23}, {24, 35}, {36, 38}};

}  // namespace

std::vector<std::string> QuotedCsvValues(std::string_view line) {
    constexpr std::string_view kSeparator = "\",\"";
    const std::string_view s = TrimView(line);
    std::vector<std::string> values;
    std::size_t start = 0;
    for (std::size_t sep = s.find(kSeparator); sep != std::string_view::npos; sep = s.find(kSeparator, start)) {
        // Each value keeps the quote of the separator on its side.
        values.push_back(InnerValue(s.substr(start, sep + 1 - start)));
        // Stepping over the closing quote and the comma leaves start on the next value's opening
        // quote. That keeps empty values in place: "a","","b" gives a, an empty text and b.
        start = sep + 2;
    }
    // The last value; a line without a separator is its value 1.
    values.push_back(InnerValue(s.substr(start)));
    return values;
}

std::string RowValues::Value(int k) const {
    if (reading_ == Reading::Unquoted) return line_[k];
    // Split once per row and kept, since a row reads several values. The object only refers to its
    // line and extra values, so both must outlive it.
    if (!split_) {
        quoted_ = QuotedCsvValues(line_.text);
        split_ = true;
    }
    return k >= 1 && static_cast<std::size_t>(k) <= quoted_.size() ? quoted_[static_cast<std::size_t>(k - 1)]
                                                                   : std::string();
}

std::string RowValues::Value(const RowAttr &a) const {
    if (!a.extra) return Value(a.value);
    return a.value >= 1 && static_cast<std::size_t>(a.value) <= extra_.size()
               ? extra_[static_cast<std::size_t>(a.value - 1)]
               : std::string();
}

bool Passes(ValueTest test, std::string_view value) {
    return test == ValueTest::NonZero ? IsNonZeroNumber(value) : !value.empty();
}

std::string AttrText(std::string_view name, std::string_view value) {
    std::string s;
    s.reserve(name.size() + value.size() + 4);
    s.append(name).append("=\"").append(value).append("\" ");
    return s;
}

// The key is not put to the section's value test, so a key of 0 is still written where zero values
// are dropped.
std::string RowLine(const RowSection &spec, const RowValues &row) {
    const std::string key = row.Value(spec.key);
    std::string line = "<Данные ";
    if (spec.build != RowBuild::Pieces || !key.empty()) line += AttrText("НомСтроки", key);
    bool counted = false;
    for (const RowAttr &a : spec.attrs) {
        const std::string v = row.Value(a);
        if (!Passes(spec.test, v)) continue;
        // A value equal to blankFor still counts towards the row being worth a line, though only a
        // blank is written.
        line += !a.blankFor.empty() && v == a.blankFor ? std::string(" ") : AttrText(a.name, v);
        counted = counted || a.counts;
    }
    if (spec.build == RowBuild::AttributesFirst && !counted) return {};
    return line + "/>";
}

int Division806(std::string_view rowNumber, DivisionLists lists) {
    // Without a point, find gives npos and the minimum takes the whole text. 16.2.1 is looked up
    // as 16.
    const std::string key = Trim(rowNumber.substr(0, std::min(rowNumber.find('.'), rowNumber.size())));
    if (!lists.empty()) {
        // The bars make the match whole, so 1 is not found inside 14. Lists and ranges can differ:
        // 14 is division 1 by the v3.0 lists but 2 by the ranges.
        const std::string bounded = "|" + key + "|";
        for (std::size_t d = 0; d < lists.size(); ++d)
            if (Contains(lists[d], bounded)) return static_cast<int>(d) + 1;
        return 0;
    }
    // A number with no integer key ("1e1") belongs to no division either.
    std::int32_t n = 0;
    if (!IsFloatText(key) || !TryStrToInt(key, n)) return 0;
    for (std::size_t d = 0; d < std::size(kDivisionRanges); ++d)
        if (n >= kDivisionRanges[d].first && n <= kDivisionRanges[d].last) return static_cast<int>(d) + 1;
    return 0;
}

std::vector<SectionLine> SectionWriter::Read(std::string_view section) {
    std::vector<SectionLine> lines = ReadSection(ctx, form, NameOf(section));
    if (!lines.empty()) return lines;
    for (const SectionName &n : version.standIns)
        if (n.section == section) return ReadSection(ctx, form, n.as);
    return lines;
}

std::string_view SectionWriter::NameOf(std::string_view section) const {
    for (const SectionName &n : version.sectionNames)
        if (n.section == section) return n.as;
    return section;
}

void SectionWriter::TakeBack(int count) {
    while (ctx.OutputLines.Count() > count) ctx.OutputLines.Delete(ctx.OutputLines.Count() - 1);
}

bool WriteRows(SectionWriter &w, const RowSection &spec, std::span<const SectionLine> lines) {
    // Computed once per call and kept here, because each row only holds a view of it.
    const std::vector<std::string> extra = spec.extraValues ? spec.extraValues(w) : std::vector<std::string>();
    bool written = false;
    for (const SectionLine &l : lines) {
        const RowValues row(l, spec.reading, extra);
        if (!Takes(spec.select, row, spec.key)) continue;
        const std::string key = row.Value(spec.key);
        if (spec.skipEmptyKey && key.empty()) continue;
        // Such lines have already counted as taken when the element was opened, so a section of
        // nothing else can still give an empty element.
        if (Listed(spec.notRows, key)) continue;
        std::string line = RowLine(spec, row);
        if (line.empty()) continue;
        w.Add(std::move(line));
        written = true;
    }
    return written;
}

void WriteRowSection(SectionWriter &w, const RowSection &spec) {
    const std::vector<SectionLine> lines = w.Read(spec.section);
    const bool takesLines = std::any_of(lines.begin(), lines.end(), [&](const SectionLine &l) {
        return spec.opensOnAnyLine || Takes(spec.select, RowValues(l, spec.reading), spec.key);
    });
    if (!takesLines) return;
    // Noted before the start tag, so that taking back removes the tag too.
    const int before = w.Lines();
    w.Add(spec.startTag ? spec.startTag(spec, lines) : "<" + std::string(spec.element) + ">");
    // WriteRows stands first because it does the writing; with the operands swapped, sections
    // closed with Always would lose their rows.
    if (!WriteRows(w, spec, lines) && spec.closing == Closing::OnRows) {
        w.TakeBack(before);
        return;
    }
    w.Add("</" + std::string(spec.element) + ">");
}

void WriteRowGroup(SectionWriter &w, const RowGroup &group) {
    const int before = w.Lines();
    w.Add("<" + std::string(group.element) + ">");
    bool written = false;
    // The call comes before written, so a section that wrote rows does not short-circuit the ones
    // after it. Only the row rules of each section apply here; its own element, start tag and
    // closing are not used.
    for (const RowSection &spec : group.sections) written = WriteRows(w, spec, w.Read(spec.section)) || written;
    if (!written) {
        w.TakeBack(before);
        return;
    }
    w.Add("</" + std::string(group.element) + ">");
}

namespace {

void RunSteps(SectionWriter &w, std::span<const WriterStep> steps) {
    for (const WriterStep &step : steps) {
        if (step.run) step.run(w);
        if (step.rows) WriteRowSection(w, *step.rows);
        if (step.group) WriteRowGroup(w, *step.group);
        // Nested lists run in place with the same writer, so they share its state; a list must not
        // contain itself.
        if (step.steps) RunSteps(w, step.steps->steps);
    }
}

}  // namespace

void RunSectionWriter(Context &ctx, const FormDescriptor &form, const WriterVersion &version) {
    SectionWriter w(ctx, form, version);
    if (!version.reportSign.empty()) WriteReportSign(ctx, form, version.reportSign);
    RunSteps(w, version.steps);
}

void PrecedingChar(std::string &slot, std::string_view text) {
    if (text.empty()) return;
    // Only the first byte counts, so "10" gives "0", and the slot's earlier content is replaced.
    slot.assign(1, static_cast<char>(static_cast<unsigned char>(text.front()) - 1));
}

void WriteReportSign(Context &ctx, const FormDescriptor &form, std::string_view section) {
    const std::vector<SectionLine> lines = ReadSection(ctx, form, section);
    if (lines.empty()) return;
    ctx.OutputLines.Add("<ПризнакОтчета>");
    for (const SectionLine &l : lines) {
        // No value test applies: a line without a second value still gives a row, with an empty
        // Пр.
        const RowValues row(l, Reading::Quoted);
        ctx.OutputLines.Add("<Приз КодФормы=\"" + row.Value(1) + "\" Пр=\"" + row.Value(2) + "\"/>");
    }
    ctx.OutputLines.Add("</ПризнакОтчета>");
}

}  // namespace quarnxml::form800p
