/*
 * Splits a report into lines, finds its sections by line index, and locates the values inside a
 * line, so that text can be changed in place and put together again. ReadReport and Joined are
 * inverses on the lines; section indices refer to Report::lines and go stale when lines are
 * inserted or removed.
 */
#include "support/text_report.h"

#include "core/report_lines.h"
#include "core/sections.h"

namespace quarnxml::test {

Report ReadReport(std::string_view text, const FormDescriptor *form) {
    Report r;
    // A text ending in CR LF yields a last empty line, which lets Joined restore that break.
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find("\r\n", from);
        r.lines.emplace_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) break;
        from = at + 2;
    }
    bool open = false;
    const int count = static_cast<int>(r.lines.size());
    for (int i = 0; i < count; ++i) {
        const std::string_view t = TrimBlanks(r.lines[static_cast<std::size_t>(i)]);
        const bool begin = t.starts_with("BEGIN_FORM ");
        // The open section is closed before a new one is pushed; otherwise BEGIN_FORM would stop
        // its own section. Closed this way, `end` stays -1.
        if (open && (begin || t.starts_with("END_REPORT"))) r.sections.back().stop = i;
        if (open && IsEndOfSection(t, r.sections.back().name)) r.sections.back().end = r.sections.back().stop = i;
        if (r.sections.empty() || r.sections.back().stop >= 0) open = false;
        if (t.starts_with("END_REPORT")) {
            r.endLine = i;
            return r;
        }
        if (begin) {
            const std::string name(t.substr(11, t.find(' ', 11) - 11));
            r.sections.push_back({name, i, -1, -1, form && IsTextSection(*form, name)});
            open = true;
        }
    }
    if (open) r.sections.back().stop = count;
    return r;
}

// For "ab","c" the result is (1, 2) and (6, 1). A missing quote, a trailing comma or other text
// between values discards those already found.
std::vector<std::pair<std::size_t, std::size_t>> ValuesOf(std::string_view line) {
    std::vector<std::pair<std::size_t, std::size_t>> values;
    if (!line.starts_with('"')) return values;
    for (std::size_t open = 0; open < line.size() && line[open] == '"';) {
        const std::size_t close = line.find('"', open + 1);
        if (close == std::string_view::npos) return {};
        values.emplace_back(open + 1, close - open - 1);
        if (close + 1 == line.size()) return values;
        if (line[close + 1] != ',') return {};
        open = close + 2;
    }
    return {};
}

std::string Joined(const std::vector<std::string> &lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out.append(i ? "\r\n" : "").append(lines[i]);
    return out;
}

}  // namespace quarnxml::test
